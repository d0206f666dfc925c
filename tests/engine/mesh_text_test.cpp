// Mesh files of the plain form are read by a quick reader of their own; every
// mesh must come out bit for bit as the general JSON reading and the mesh
// fields make it, and any text outside the plain form must be read the general
// way (with its messages and its answers).
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core_support.hpp"
#include "engine/render.hpp"
#include "engine/render/mesh_text.hpp"

using namespace engine;

namespace {

// Compares bytes, not values, so 0.0 and -0.0 count as different although == calls them equal. The
// sizes are compared first because memcmp reads a.size() elements from both lists, and the empty
// case is settled before it because data() of an empty vector may be null.
template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The mesh the general way gives for a file: the parsed resource through the
// mesh field's reading; null when it refuses it.
std::shared_ptr<Mesh> generalMesh(const std::string& path) {
  const Json* j = Resources::json(path);
  // A file without "vertices" is counted as refused here, before the mesh field's reading is
  // asked.
  if (!j || !j->is_object() || !j->contains("vertices")) return nullptr;
  CodecContext c;
  std::shared_ptr<Mesh> m;
  if (!Codec<std::shared_ptr<Mesh>>::decode(*j, m, c)) return nullptr;
  return m;
}

// Each part is checked with EXPECT, so one run names every part that differs. The texts written
// out in the tests below give no normals, so for them this compares what each way fills in by
// itself.
void expectSameMesh(const Mesh& quick, const Mesh& general) {
  EXPECT_EQ(quick.name, general.name);
  EXPECT_TRUE(sameBits(quick.vertices(), general.vertices())) << "vertices";
  EXPECT_TRUE(sameBits(quick.triangles(), general.triangles())) << "triangles";
  EXPECT_TRUE(sameBits(quick.colors(), general.colors())) << "colours";
  EXPECT_TRUE(sameBits(quick.normals(), general.normals())) << "normals";
  EXPECT_TRUE(sameBits(quick.uv(), general.uv())) << "uv";
  EXPECT_EQ(std::memcmp(&quick.bounds(), &general.bounds(), sizeof(Bounds)), 0) << "bounds";
}

class MeshFileText : public OwnResourcesTest {
 protected:
  void SetUp() override {
    makeFolder("astro-mallas-");
    std::filesystem::create_directories(root / "meshes");
    useFolder();
  }
};

}  // namespace

TEST(MeshFileShipped, EveryMeshOfTheGameIsOfThePlainFormAndReadsAsTheGeneralWayReadsIt) {
  const std::filesystem::path dir = std::filesystem::path(Resources::root()) / "meshes";
  size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().extension() != ".json") continue;
    const std::string path = "meshes/" + e.path().stem().string();
    SCOPED_TRACE(path);
    ++files;
    auto text = Resources::jsonText(path);
    ASSERT_TRUE(text);
    PlainMeshText plain;
    // Checked apart from the load, since Mesh::load also takes files outside the plain form by
    // reading them the general way; such a file would then only be compared with itself.
    EXPECT_TRUE(readPlainMeshText(*text, plain)) << "the quick reader takes every shipped mesh";
    std::shared_ptr<Mesh> quick = Mesh::load(path);
    std::shared_ptr<Mesh> general = generalMesh(path);
    ASSERT_TRUE(quick && general);
    expectSameMesh(*quick, *general);
  }
  // An empty or wrong folder would pass the loop without comparing a single mesh.
  EXPECT_GT(files, 50u);
}

TEST_F(MeshFileText, TextsInAndOutOfThePlainFormLoadAsTheGeneralWayLoadsThem) {
  struct Case {
    const char* what;
    const char* text;
    // False covers both texts that only the general way loads, such as one with uv, and texts that
    // both refuse. Which of the two it is comes from generalMesh, not from the table.
    bool quick;  // the quick reader takes it
  };
  // Several numbers sit just past an exact limit: 16777217 is 2^24 + 1, which a float cannot hold,
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, and 18446744073709551616 is 2^64,
  // one more than 64 unsigned bits hold.
  const Case cases[] = {
      {"plain", R"({"name":"a","vertices":[[0,1,2],[1,0,0],[0,0,1]],"triangles":[0,1,2],"colors":[[1,0,0],[0,1,0,0.5],[0,0,1]]})", true},
      {"spaces, another order, exponents, minus zero",
       " {\n \"triangles\" : [ 0 , 1 , 2 ] ,\r\n\t\"vertices\":[[0.1,-0.0,1e-3],[2.5E+1,0,0],[0,0,-7]] } \n", true},
      {"a whole minus zero is a plain zero", R"({"vertices":[[-0,0,0],[1,0,0],[0,0,1]],"triangles":[0,1,2]})", true},
      {"digits that round", R"({"vertices":[[0.30000000000000004,16777217,3.4028235e+38],[1e-45,-1.17549435e-38,123456789012],[0,0,1]]})", true},
      {"digits at the edges of the quick sums",
       R"({"vertices":[[9007199254740991.5,9007199254740993e-3,1e22],[1e23,0.1e-21,4.2e-23],[123456789012345678,1234567890123456789,-0.0]]})",
       true},
      {"a whole number past 64 bits", R"({"vertices":[[18446744073709551616,0,0],[1,0,0],[0,0,1]]})", false},
      {"no triangles, no colours", R"({"vertices":[[0,0,0]]})", true},
      {"empty lists", R"({"vertices":[],"triangles":[],"colors":[]})", true},
      {"colours of another count than the vertices", R"({"vertices":[[0,0,0],[1,0,0]],"colors":[[1,0,0]]})", true},
      {"a member twice: the first is used", R"({"vertices":[[0,0,0],[1,0,0],[0,0,1]],"vertices":[[5,5,5]]})", false},
      {"uv", R"({"vertices":[[0,0,0],[1,0,0],[0,0,1]],"uv":[[0,0],[1,0],[0,1]],"triangles":[0,1,2]})", false},
      {"another member", R"({"vertices":[[0,0,0]],"bounds":[1,2]})", false},
      {"an escape in the name", R"({"name":"a\"b","vertices":[[0,0,0]]})", false},
      {"a name beyond ASCII", "{\"name\":\"\xc3\xb1\",\"vertices\":[[0,0,0]]}", false},
      {"a name that is no string", R"({"name":3,"vertices":[[0,0,0]]})", false},
      {"a triangle index written 1.0", R"({"vertices":[[0,0,0],[1,0,0],[0,0,1]],"triangles":[0,1.0,2]})", false},
      {"a comment", "{\"vertices\":[[0,0,0]] /* one */}", false},
      {"refused: a negative triangle index", R"({"vertices":[[0,0,0],[1,0,0],[0,0,1]],"triangles":[0,-1,2]})", false},
      {"refused: a vertex of two numbers", R"({"vertices":[[0,0],[1,0,0]]})", false},
      {"refused: a vertex past the floats", R"({"vertices":[[1e39,0,0]]})", false},
      {"refused: a colour of five numbers", R"({"vertices":[[0,0,0]],"colors":[[1,0,0,1,1]]})", false},
      {"refused: a leading zero", R"({"vertices":[[01,0,0]]})", false},
      {"refused: text after the object", R"({"vertices":[[0,0,0]]} x)", false},
      {"refused: no vertices", R"({"name":"a"})", false},
      {"refused: not an object", R"([[0,0,0]])", false},
      {"refused: cut short", R"({"vertices":[[0,0,0],[1,0)", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a file name of its own, so none can meet the text of another.
    const std::string path = "meshes/m" + std::to_string(n++);
    write(path + ".json", c.text);
    PlainMeshText plain;
    EXPECT_EQ(readPlainMeshText(c.text, plain), c.quick);
    std::string error;
    std::shared_ptr<Mesh> quick = Mesh::load(path, &error);
    std::shared_ptr<Mesh> general = generalMesh(path);
    // Both must load or both refuse. This has to stop the test, because the branch below
    // dereferences general after testing only quick.
    ASSERT_EQ(quick != nullptr, general != nullptr) << error;
    if (quick) {
      expectSameMesh(*quick, *general);
    } else {
      EXPECT_FALSE(error.empty()) << "a refused file says why";
    }
  }
}

// The generator has a fixed seed and is used without library distributions, so each run builds the
// same text and a failure can be repeated.
TEST_F(MeshFileText, NumbersOfEveryLengthAndPowerReadAsTheGeneralWayReadsThem) {
  // Digits from one to twenty, points anywhere among them, powers of ten far
  // past the quick sums either way: each vertex as the general reading has it.
  std::mt19937 random(7);
  std::string text = R"({"vertices":[)";
  for (int v = 0; v < 3000; ++v) {
    text += v ? ",[" : "[";
    for (int k = 0; k < 3; ++k) {
      std::string digits;
      const int count = 1 + static_cast<int>(random() % 20);
      // The first digit is never 0, because JSON refuses a leading zero.
      for (int d = 0; d < count; ++d) digits += static_cast<char>('0' + (d == 0 ? 1 + random() % 9 : random() % 10));
      const int point = static_cast<int>(random() % (digits.size() + 1));
      // With the digits 4821, point 2 gives 48.21 and point 4 gives the whole number 4821. Point 0
      // keeps just the first digit, 4, since a number cannot begin with a point.
      std::string number = (random() % 2 ? "-" : "") + digits.substr(0, point ? point : 1);
      if (point && point < static_cast<int>(digits.size())) number += "." + digits.substr(point);
      // (A whole number past 64 bits is the general reading's alone: see above.)
      const bool whole = number.size() == digits.size() + (number[0] == '-');
      // Taking point away keeps the size independent of where the point fell: 48.21 with a draw of
      // 35 gets the exponent 35 - 30 - 2 = 3, so 48210. Values with an exponent thus stay below
      // 1e31, well within a float. Whole numbers of 19 or 20 digits always get an exponent, as
      // they might not fit in 64 bits.
      if (random() % 2 || (whole && digits.size() > 18)) number += "e" + std::to_string(static_cast<int>(random() % 61) - 30 - point);
      text += (k ? "," : "") + number;
    }
    text += "]";
  }
  text += "]}";
  write("meshes/numbers.json", text);
  PlainMeshText plain;
  // One number outside the plain form would send the whole text to the general reading, and the
  // comparison below would prove nothing.
  ASSERT_TRUE(readPlainMeshText(text, plain));
  std::shared_ptr<Mesh> quick = Mesh::load("meshes/numbers");
  std::shared_ptr<Mesh> general = generalMesh("meshes/numbers");
  ASSERT_TRUE(quick && general);
  // Guards against both ways dropping the same vertices, which expectSameMesh could not notice.
  EXPECT_EQ(quick->vertices().size(), 3000u);
  expectSameMesh(*quick, *general);
}
