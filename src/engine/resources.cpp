/*
 * Locates the resources folder and reads text and JSON files by paths relative to it, each checked
 * by isSafePath() before a file is opened. json() keeps every outcome, failures included, in one
 * process-wide cache, and the template and scene lookups go through it. The pointers it returns
 * belong to that cache: clearCache() and setRoot() end their life, and a changed generation()
 * tells holders to fetch them again.
 */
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
  // std::less<> allows lookups by string_view without building a string.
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
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("ASTROVOYAGE_RESOURCES"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For /a/b/c/game this tries /a/b/c/resources, /a/b/resources and /a/resources. Only a folder
    // holding scenes/list.json is taken, so an unrelated "resources" folder is passed over.
    for (fs::path p : {exe.parent_path() / "resources", exe.parent_path().parent_path() / "resources",
                       exe.parent_path().parent_path().parent_path() / "resources"})
      if (fs::exists(p / "scenes" / "list.json", ec)) return p.string();
  }
  return ASTRO_RESOURCE_DIR;
}

std::optional<std::string> readFile(const std::string& path) {
  // Binary mode keeps the bytes unchanged. An empty file gives an empty string, while one that
  // cannot be opened gives nullopt.
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}
}  // namespace

const std::string& Resources::root() {
  auto& c = cache();
  // An empty root means "not looked for yet", so the search runs on first use and again after
  // setRoot("").
  if (c.root.empty()) c.root = findRoot();
  return c.root;
}

void Resources::setRoot(std::string dir) {
  cache().root = std::move(dir);
  // The cached documents came from the old folder.
  clearCache();
}

bool Resources::isSafePath(std::string_view rel) {
  // A zero byte would end the path early in the system's file calls, so the file opened would
  // differ from the path checked.
  if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string_view::npos ||
      rel.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  // Compares whole segments: "a/../b" is refused, "a..b" passes. With a trailing slash start
  // equals size() and the last segment is empty, which substr allows.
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
  // Empty means refused; callers that append an extension must check the path first, or they would
  // get a bare ".json".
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
  // The .txt file wins over a file with the exact name.
  if (auto t = readFile(base + ".txt")) return t;
  std::error_code ec;
  // Opening a directory as a stream can succeed on Linux, so it is ruled out first.
  if (fs::is_regular_file(base, ec))
    if (auto t = readFile(base)) return t;
  return std::nullopt;
}

namespace {
// Builds the document from the parser's events, as the parser's own builder
// does, except that a member given twice in one object keeps its first value:
// the second one's events are passed over (keys inside it included) and the
// member is noted for a warning (the first twenty, in the order they come).
class FirstMembers {
 public:
  explicit FirstMembers(Json& root) : root_(root) {}
  std::vector<std::string> twice;

  bool null() { return value(nullptr); }
  bool boolean(bool v) { return value(v); }
  bool number_integer(Json::number_integer_t v) { return value(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
  bool number_float(Json::number_float_t v, const std::string&) { return value(v); }
  bool string(std::string& v) { return value(std::move(v)); }
  bool binary(Json::binary_t& v) { return value(std::move(v)); }
  bool start_object(std::size_t) { return open(Json::value_t::object); }
  bool start_array(std::size_t) { return open(Json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& k) {
    if (skipping_) return true;
    // emplace leaves an existing member alone. A new one starts as null and is filled by the value
    // event that follows.
    auto [at, fresh] = open_.back()->get_ptr<Json::object_t*>()->emplace(k, Json());
    if (!fresh) {
      if (twice.size() < 20) twice.push_back(k);
      skipping_ = true;
      skipDepth_ = 0;
      return true;
    }
    member_ = &at->second;
    return true;
  }
  // Returning false makes sax_parse() stop and report failure.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  // Where the next value goes: the root, the member just named, or the end of
  // the open array.
  template <class V>
  Json* place(V&& v) {
    if (open_.empty()) {
      root_ = Json(std::forward<V>(v));
      return &root_;
    }
    Json& inside = *open_.back();
    if (inside.is_array()) {
      inside.emplace_back(std::forward<V>(v));
      return &inside.back();
    }
    *member_ = Json(std::forward<V>(v));
    return member_;
  }
  template <class V>
  bool value(V&& v) {
    // At depth 0 this scalar is the whole repeated value, so skipping ends with it; deeper down it
    // is just part of the value.
    if (skipping_) {
      if (skipDepth_ == 0) skipping_ = false;
      return true;
    }
    place(std::forward<V>(v));
    return true;
  }
  bool open(Json::value_t kind) {
    if (skipping_) {
      ++skipDepth_;
      return true;
    }
    open_.push_back(place(kind));
    return true;
  }
  bool close() {
    // In {"a":1,"a":{"b":[2]},"c":3} the second "a" starts skipping at depth 0, "{" and "[" raise
    // it to 2, "]" and "}" bring it back to 0, and "c" is stored again.
    if (skipping_) {
      if (--skipDepth_ == 0) skipping_ = false;
      return true;
    }
    open_.pop_back();
    return true;
  }
  Json& root_;
  // Containers still being filled, outermost first. The pointers hold because only the innermost
  // one grows, and its own elements are no longer pointed to once closed.
  std::vector<Json*> open_;
  Json* member_ = nullptr;
  bool skipping_ = false;
  // Open containers within the value being skipped; 0 right after the repeated key.
  int skipDepth_ = 0;
};

// Parses a resource in one pass; a member given twice in one object keeps its
// first value, with a warning that names the file and the member.
Json parseNoDuplicates(const std::string& text, const std::string& file) {
  Json j;
  FirstMembers build(j);
  // The last two arguments refuse text after the document and allow comments in it.
  if (!Json::sax_parse(text, &build, nlohmann::detail::input_format_t::json, true, true))
    return Json(Json::value_t::discarded);
  for (const std::string& k : build.twice)
    logWarning(file, ": member \"", k, "\" is given twice in one object; the first one is used");
  return j;
}
}  // namespace

const Json* Resources::json(std::string_view path) {
  auto& c = cache();
  auto it = c.json.find(path);
  // A null entry is a remembered failure: the file is not tried again and its error not logged
  // again until the cache is cleared.
  if (it != c.json.end()) return it->second.get();
  std::unique_ptr<Json> parsed;
  if (!isSafePath(path)) {
    logError("resource path \"", path, "\" is not allowed");
  } else if (auto text = readFile(fullPath(path) + ".json")) {
    // Measured on the raw text, before a document is built from it.
    if (jsonNestingDepth(*text) > kMaxJsonDepth) {
      logError("resource \"", path, ".json\" nests deeper than ", kMaxJsonDepth, " levels; not read");
    } else if (Json j = parseNoDuplicates(*text, std::string(path) + ".json"); j.is_discarded()) {
      logError("resource \"", path, ".json\" is not valid JSON");
    } else {
      parsed = std::make_unique<Json>(std::move(j));
    }
  }
  // Taken before the move, which leaves parsed empty.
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
  // With ec, a folder that cannot be opened gives an empty list instead of an exception.
  for (auto& e : fs::directory_iterator(fullPath(folder), ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    // The extension is dropped, so each result can go straight to templateJson().
    out.push_back(std::string(folder) + "/" + e.path().stem().string());
  }
  // Directory order is unspecified. The sort is by character, so "Enemigo10" comes before
  // "Enemigo2".
  std::sort(out.begin(), out.end());
  return out;
}

const Json* Resources::sceneJson(std::string_view name) { return json(std::string("scenes/") + std::string(name)); }

void Resources::clearCache() {
  cache().json.clear();
  // Counts up even when the cache was empty.
  ++cache().generation;
}

uint64_t Resources::generation() { return cache().generation; }

}  // namespace engine
