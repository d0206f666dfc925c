#include "engine/render/mesh_text.hpp"

#include <charconv>
#include <limits>

#include "engine/registry.hpp"

namespace engine {

namespace {

// A number as the general reading keeps it: a whole number without sign or
// with one, or a number with a fraction or an exponent.
struct Number {
  enum Kind { Unsigned, Signed, Real } kind;
  uint64_t u = 0;
  int64_t i = 0;
  double d = 0.0;
  // What the general reading's get<double>() gives.
  double asDouble() const {
    return kind == Unsigned ? static_cast<double>(u) : kind == Signed ? static_cast<double>(i) : d;
  }
  // What its get<float>() gives.
  float asFloat() const {
    return kind == Unsigned ? static_cast<float>(u) : kind == Signed ? static_cast<float>(i) : static_cast<float>(d);
  }
};

struct Reader {
  const char* at;
  const char* end;

  void space() {
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) ++at;
  }
  bool take(char c) {
    space();
    if (at < end && *at == c) {
      ++at;
      return true;
    }
    return false;
  }
  bool peek(char c) {
    space();
    return at < end && *at == c;
  }
  // A string of plain ASCII without escapes or control characters.
  bool string(std::string_view& out) {
    if (!take('"')) return false;
    const char* start = at;
    while (at < end && *at != '"') {
      const auto ch = static_cast<unsigned char>(*at);
      if (ch == '\\' || ch < 0x20 || ch > 0x7E) return false;
      ++at;
    }
    if (at == end) return false;
    out = std::string_view(start, static_cast<size_t>(at - start));
    ++at;
    return true;
  }
  // A number of the JSON grammar, read the way the general reading reads it
  // (whole numbers out of its range are left to it). The digits are gathered
  // as they are passed over: a whole number whose digits stay within 2^53 is
  // that number, and a number with a fraction or an exponent whose digits do
  // and whose power of ten is within 10^22 either way is one division or
  // product of two doubles that hold their values exactly, which rounds once,
  // as the closest double to the digits is rounded (what the general reading
  // gives). Any other number is read by the library.
  bool number(Number& n) {
    space();
    const char* start = at;
    const char* p = at;
    const bool minus = p < end && *p == '-';
    if (minus) ++p;
    if (p == end || *p < '0' || *p > '9') return false;
    // Below this, ten times the digits and one more stay within 2^53.
    constexpr uint64_t kRoomForADigit = ((uint64_t{1} << 53) - 9) / 10;
    uint64_t digits = 0;  // the digits read, while they stay within 2^53
    bool many = false;    // more digits than that
    int places = 0;       // digits of them after the point
    auto gather = [&](int afterPoint) {
      if (digits <= kRoomForADigit) {
        digits = digits * 10 + static_cast<uint64_t>(*p - '0');
        places += afterPoint;
      } else {
        many = true;
      }
      ++p;
    };
    if (*p == '0') {
      ++p;
    } else {
      while (p < end && *p >= '0' && *p <= '9') gather(0);
    }
    bool whole = true;
    if (p < end && *p == '.') {
      whole = false;
      ++p;
      if (p == end || *p < '0' || *p > '9') return false;
      while (p < end && *p >= '0' && *p <= '9') gather(1);
    }
    int exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
      whole = false;
      ++p;
      const bool down = p < end && *p == '-';
      if (p < end && (*p == '+' || *p == '-')) ++p;
      if (p == end || *p < '0' || *p > '9') return false;
      while (p < end && *p >= '0' && *p <= '9') {
        if (exponent < 1000) exponent = exponent * 10 + (*p - '0');
        ++p;
      }
      if (down) exponent = -exponent;
    }
    if (whole && !many) {
      if (minus) {
        n.kind = Number::Signed;
        n.i = -static_cast<int64_t>(digits);
      } else {
        n.kind = Number::Unsigned;
        n.u = digits;
      }
      at = p;
      return true;
    }
    const int power = exponent - places;
    if (!whole && !many && power >= -22 && power <= 22) {
      static constexpr double kTens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
      const double m = static_cast<double>(digits);
      const double value = power < 0 ? m / kTens[-power] : m * kTens[power];
      n.kind = Number::Real;
      n.d = minus ? -value : value;
      at = p;
      return true;
    }
    std::from_chars_result r{};
    if (whole && !minus) {
      n.kind = Number::Unsigned;
      r = std::from_chars(start, p, n.u);
    } else if (whole) {
      n.kind = Number::Signed;
      r = std::from_chars(start, p, n.i);
    } else {
      n.kind = Number::Real;
      r = std::from_chars(start, p, n.d);
    }
    if (r.ec != std::errc() || r.ptr != p) return false;
    at = p;
    return true;
  }
  // [a, b, ...] of numbers, count between lo and hi.
  template <size_t N>
  bool numbers(Number (&out)[N], size_t lo, size_t& count) {
    count = 0;
    if (!take('[')) return false;
    if (take(']')) return lo == 0;
    do {
      if (count == N || !number(out[count])) return false;
      ++count;
    } while (take(','));
    return take(']') && count >= lo;
  }
  // A list of items read by f.
  template <class F>
  bool list(F&& f) {
    if (!take('[')) return false;
    if (take(']')) return true;
    do {
      if (!f()) return false;
    } while (take(','));
    return take(']');
  }
};

}  // namespace

bool readPlainMeshText(std::string_view text, PlainMeshText& out) {
  out = PlainMeshText{};
  Reader r{text.data(), text.data() + text.size()};
  CodecContext context;
  // One item of each list.
  auto vertex = [&] {
    Number n[3];
    size_t count = 0;
    if (!r.numbers(n, 3, count)) return false;
    glm::vec3 v(0.0f);
    for (int k = 0; k < 3; ++k)
      if (!Codec<float>::fromDouble(n[k].asDouble(), v[k], context)) return false;
    out.vertices.push_back(v);
    return true;
  };
  auto index = [&] {
    Number n;
    if (!r.number(n) || n.kind != Number::Unsigned || n.u > std::numeric_limits<uint32_t>::max()) return false;
    out.triangles.push_back(static_cast<uint32_t>(n.u));
    return true;
  };
  auto colour = [&] {
    Number n[4];
    size_t count = 0;
    if (!r.numbers(n, 3, count)) return false;
    Color c(1.0f);
    for (size_t k = 0; k < count; ++k) c[static_cast<int>(k)] = n[k].asFloat();
    out.colors.push_back(c);
    return true;
  };
  if (!r.take('{')) return false;
  if (!r.peek('}')) {
    do {
      std::string_view key;
      if (!r.string(key) || !r.take(':')) return false;
      bool ok = false;
      if (key == "name" && !out.hasName) {
        std::string_view name;
        ok = r.string(name);
        out.name = std::string(name);
        out.hasName = true;
      } else if (key == "vertices" && !out.hasVertices) {
        out.hasVertices = true;
        ok = r.list(vertex);
      } else if (key == "triangles" && !out.hasTriangles) {
        out.hasTriangles = true;
        ok = r.list(index);
      } else if (key == "colors" && !out.hasColors) {
        out.hasColors = true;
        ok = r.list(colour);
      }
      if (!ok) return false;  // a member of no use here, or given twice, or not as the plain form has it
    } while (r.take(','));
  }
  if (!r.take('}')) return false;
  r.space();
  return r.at == r.end && out.hasVertices;
}

}  // namespace engine
