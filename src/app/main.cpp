// astrovoyage: starts the game in a window, or headless for tests and soak runs.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "engine/engine.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options opt;
  std::string error;
  if (!app::parseOptions(args, opt, error)) {
    std::fprintf(stderr, "astrovoyage: %s\n%s", error.c_str(), app::usage().c_str());
    return 2;
  }
  if (opt.help) {
    std::fputs(app::usage().c_str(), stdout);
    return 0;
  }
  return app::run(opt);
}
