// Compares two screenshots pixel by pixel: prints how many pixels differ, the
// largest channel difference, how many differ by more than a small noise
// margin, and the box around the differences; writes an optional picture
// of the differences (white where the pictures differ, scaled by how much).
//   png_diff A.png B.png [DIFF.png] [--noise N]
// Exit code 0 when no pixel differs by more than the noise margin (default 0),
// 1 when some do, 2 when a picture cannot be read or the sizes differ.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

int main(int argc, char** argv) {
  std::vector<std::string> files;
  int noise = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--noise") == 0 && i + 1 < argc) noise = std::atoi(argv[++i]);
    else files.emplace_back(argv[i]);
  }
  if (files.size() < 2 || files.size() > 3) {
    std::fprintf(stderr, "usage: png_diff A.png B.png [DIFF.png] [--noise N]\n");
    return 2;
  }
  int wa = 0, ha = 0, wb = 0, hb = 0, n = 0;
  unsigned char* a = stbi_load(files[0].c_str(), &wa, &ha, &n, 4);
  unsigned char* b = stbi_load(files[1].c_str(), &wb, &hb, &n, 4);
  if (!a || !b) {
    std::fprintf(stderr, "png_diff: cannot read %s\n", !a ? files[0].c_str() : files[1].c_str());
    return 2;
  }
  if (wa != wb || ha != hb) {
    std::fprintf(stderr, "png_diff: sizes differ: %dx%d and %dx%d\n", wa, ha, wb, hb);
    return 2;
  }
  const size_t pixels = static_cast<size_t>(wa) * static_cast<size_t>(ha);
  std::vector<unsigned char> diff(pixels * 4, 0);
  size_t differing = 0, overNoise = 0;
  int worst = 0, x0 = wa, y0 = ha, x1 = -1, y1 = -1;
  for (size_t p = 0; p < pixels; ++p) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[p * 4 + c]) - int(b[p * 4 + c])));
    unsigned char shade = static_cast<unsigned char>(std::min(255, d * 8));
    diff[p * 4] = diff[p * 4 + 1] = diff[p * 4 + 2] = shade;
    diff[p * 4 + 3] = 255;
    if (d == 0) continue;
    ++differing;
    worst = std::max(worst, d);
    if (d > noise) {
      ++overNoise;
      int x = static_cast<int>(p % static_cast<size_t>(wa)), y = static_cast<int>(p / static_cast<size_t>(wa));
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  std::printf("%s: %dx%d, %zu pixels differ (%.4f%%), largest difference %d, %zu over %d", files[1].c_str(), wa, ha,
              differing, 100.0 * static_cast<double>(differing) / static_cast<double>(pixels), worst, overNoise, noise);
  if (overNoise) std::printf(" in x %d..%d, y %d..%d", x0, x1, y0, y1);
  std::printf("\n");
  if (files.size() == 3 && !stbi_write_png(files[2].c_str(), wa, ha, 4, diff.data(), wa * 4)) {
    std::fprintf(stderr, "png_diff: cannot write %s\n", files[2].c_str());
    return 2;
  }
  stbi_image_free(a);
  stbi_image_free(b);
  return overNoise ? 1 : 0;
}
