#include "engine/resources.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "engine/log.hpp"
#include "engine/text.hpp"

namespace fs = std::filesystem;

namespace engine {

namespace {
struct Cache {
  std::string root;
  std::map<std::string, std::unique_ptr<Json>, std::less<>> json;  // null entries: known missing
  uint64_t generation = 0;
};
// Made once and never torn down: freeing every parsed document at exit only
// costs the exit time (the system takes the memory back with the process).
Cache& cache() {
  static Cache* c = new Cache;
  return *c;
}

std::string findRoot() {
  if (const char* env = std::getenv("ASTROVOYAGE_RESOURCES"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path p : {exe.parent_path() / "resources", exe.parent_path().parent_path() / "resources",
                       exe.parent_path().parent_path().parent_path() / "resources"})
      if (fs::exists(p / "scenes" / "list.json", ec)) return p.string();
  }
  return ASTRO_RESOURCE_DIR;
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}
}  // namespace

const std::string& Resources::root() {
  auto& c = cache();
  if (c.root.empty()) c.root = findRoot();
  return c.root;
}

void Resources::setRoot(std::string dir) {
  cache().root = std::move(dir);
  clearCache();
}

bool Resources::isSafePath(std::string_view rel) {
  if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string_view::npos ||
      rel.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (start <= rel.size()) {
    size_t slash = rel.find('/', start);
    std::string_view part = rel.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::string Resources::fullPath(std::string_view rel) {
  if (!isSafePath(rel)) return {};
  return root() + "/" + std::string(rel);
}

bool Resources::fileExists(std::string_view rel) {
  std::string p = fullPath(rel);
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

std::optional<std::string> Resources::readText(std::string_view path) {
  if (!isSafePath(path)) {
    logError("resource path \"", path, "\" is not allowed");
    return std::nullopt;
  }
  std::string base = fullPath(path);
  if (auto t = readFile(base + ".txt")) return t;
  std::error_code ec;
  if (fs::is_regular_file(base, ec))
    if (auto t = readFile(base)) return t;
  return std::nullopt;
}

namespace {
// Parses a resource in one pass; a member given twice in one object keeps its
// first value, with a warning that names the file and the member (the first
// twenty such, in the order they come).
Json parseNoDuplicates(const std::string& text, const std::string& file) {
  // The members seen so far in the open object at each depth: a key at depth d
  // belongs to the object started at d - 1 (the parser also reports the keys
  // inside a member it leaves out, but not the ends of the objects there).
  std::vector<std::vector<std::string>> keys;
  std::vector<std::string> twice;
  Json::parser_callback_t cb = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth < 0) return true;
    const size_t d = static_cast<size_t>(depth);
    if (event == Json::parse_event_t::object_start) {
      if (keys.size() < d + 2) keys.resize(d + 2);
      keys[d + 1].clear();
    } else if (event == Json::parse_event_t::key && d < keys.size() && parsed.is_string()) {
      const std::string& k = parsed.get_ref<const std::string&>();
      auto& seen = keys[d];
      if (std::find(seen.begin(), seen.end(), k) != seen.end()) {
        if (twice.size() < 20) twice.push_back(k);
        return false;  // the member given again is left out
      }
      seen.push_back(k);
    }
    return true;
  };
  Json j = Json::parse(text, cb, false, true);
  if (!j.is_discarded())
    for (const std::string& k : twice)
      logWarning(file, ": member \"", k, "\" is given twice in one object; the first one is used");
  return j;
}
}  // namespace

const Json* Resources::json(std::string_view path) {
  auto& c = cache();
  auto it = c.json.find(path);
  if (it != c.json.end()) return it->second.get();
  std::unique_ptr<Json> parsed;
  if (!isSafePath(path)) {
    logError("resource path \"", path, "\" is not allowed");
  } else if (auto text = readFile(fullPath(path) + ".json")) {
    if (jsonNestingDepth(*text) > kMaxJsonDepth) {
      logError("resource \"", path, ".json\" nests deeper than ", kMaxJsonDepth, " levels; not read");
    } else if (Json j = parseNoDuplicates(*text, std::string(path) + ".json"); j.is_discarded()) {
      logError("resource \"", path, ".json\" is not valid JSON");
    } else {
      parsed = std::make_unique<Json>(std::move(j));
    }
  }
  Json* raw = parsed.get();
  c.json.emplace(std::string(path), std::move(parsed));
  return raw;
}

std::optional<std::string> Resources::jsonText(std::string_view path) {
  if (!isSafePath(path)) return std::nullopt;
  return readFile(fullPath(path) + ".json");
}

const Json* Resources::templateJson(std::string_view path) { return json(path); }

bool Resources::templateExists(std::string_view path) {
  return isSafePath(path) && fileExists(std::string(path) + ".json");
}

std::vector<std::string> Resources::templatesIn(std::string_view folder) {
  std::vector<std::string> out;
  if (!isSafePath(folder)) return out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(fullPath(folder), ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    out.push_back(std::string(folder) + "/" + e.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

const Json* Resources::sceneJson(std::string_view name) { return json(std::string("scenes/") + std::string(name)); }

void Resources::clearCache() {
  cache().json.clear();
  ++cache().generation;
}

uint64_t Resources::generation() { return cache().generation; }

}  // namespace engine
