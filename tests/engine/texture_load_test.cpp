// Textures loaded from PNG files: a texture loaded again after every copy went
// is a fresh one with the file's pixels, whatever was done to the last one, and
// another resource folder gives its own file. A material written out in an
// object's description gives every object built from it a material of its own,
// and holds on to no texture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <stb_image_write.h>
#include <unistd.h>

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/render.hpp"
#include "engine/resources.hpp"
#include "engine/world.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A folder of resources holding one 2x1 PNG "img/t" of two given colours.
struct PngFolder {
  fs::path dir;
  PngFolder(const std::string& name, uint8_t left, uint8_t right) {
    dir = fs::temp_directory_path() / ("astro_texture_load_" + name + "_" + std::to_string(::getpid()));
    fs::create_directories(dir / "img");
    const uint8_t px[8] = {left, 0, 0, 255, right, 0, 0, 255};
    stbi_write_png((dir / "img" / "t.png").string().c_str(), 2, 1, 4, px, 8);
  }
  ~PngFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

class TextureLoad : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = Resources::root(); }
  void TearDown() override { Resources::setRoot(saved_); }
  std::string saved_;
};

uint8_t red(const Texture& t, int x) { return t.rgba()[static_cast<size_t>(x) * 4]; }

}  // namespace

TEST_F(TextureLoad, LoadedAgainGivesTheFilesPixels) {
  PngFolder a("a", 10, 200), b("b", 77, 99);
  struct Case {
    const char* what;
    const PngFolder* folderAfter;  // the resource folder of the second load
    bool keepFirst;                // the first texture is still held at the second load
    bool paintFirst;               // the first texture's pixels were changed before
    uint8_t left, right;           // what the second load reads
    bool sameObject;
  };
  const Case cases[] = {
      {"held: the same texture", &a, true, false, 10, 200, true},
      {"held and painted: the same painted texture", &a, true, true, 1, 200, true},
      {"dropped: a fresh texture with the file's pixels", &a, false, false, 10, 200, false},
      {"painted then dropped: the file's pixels, not the paint", &a, false, true, 10, 200, false},
      {"dropped, another folder: that folder's file", &b, false, false, 77, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Resources::setRoot(a.dir.string());
    std::shared_ptr<Texture> first = Texture::load("img/t");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->width(), 2);
    ASSERT_EQ(first->height(), 1);
    EXPECT_EQ(red(*first, 0), 10);
    EXPECT_EQ(red(*first, 1), 200);
    if (c.paintFirst) first->setPixel(0, 0, Color(1 / 255.0f, 0, 0, 1));
    const Texture* firstRaw = first.get();
    const uint64_t firstVersion = first->version();
    if (!c.keepFirst) first.reset();
    Resources::setRoot(c.folderAfter->dir.string());
    std::shared_ptr<Texture> second = Texture::load("img/t");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name, "img/t");
    EXPECT_EQ(red(*second, 0), c.left);
    EXPECT_EQ(red(*second, 1), c.right);
    if (c.sameObject) {
      EXPECT_EQ(second.get(), firstRaw);
    } else {
      // A fresh texture is marked as new pixels just as the first was.
      EXPECT_EQ(second->version(), firstVersion);
    }
  }
}

TEST_F(TextureLoad, MissingFileIsNullEveryTime) {
  PngFolder a("m", 1, 2);
  Resources::setRoot(a.dir.string());
  setLogQuiet(true);
  EXPECT_FALSE(Texture::load("img/none"));
  EXPECT_FALSE(Texture::load("img/none"));
  setLogQuiet(false);
  // A file that appears later is read then.
  fs::copy_file(a.dir / "img" / "t.png", a.dir / "img" / "none.png");
  auto t = Texture::load("img/none");
  ASSERT_TRUE(t);
  EXPECT_EQ(red(*t, 1), 2);
}

TEST_F(TextureLoad, AMaterialWrittenOutGivesEachObjectItsOwnAndHoldsNoTexture) {
  PngFolder a("mat", 10, 200);
  Resources::setRoot(a.dir.string());
  Json node = Json::parse(R"({"name": "tile", "components": [
      {"type": "MeshRenderer", "material": {"color": [1, 0, 0, 1], "shader": "unlit", "texture": "img/t"}}]})");
  World world;
  auto material = [&](GameObject* o) { return o->getComponent<MeshRenderer>()->sharedMaterial; };
  GameObject* one = world.build(node);
  GameObject* two = world.build(node);
  ASSERT_TRUE(one && two);
  ASSERT_TRUE(material(one) && material(two));
  EXPECT_NE(material(one), material(two)) << "each object has a material of its own";
  EXPECT_EQ(material(two)->color, colors::red);
  EXPECT_EQ(material(two)->shader, ShaderKind::Unlit);
  ASSERT_TRUE(material(two)->mainTexture);
  EXPECT_EQ(material(one)->mainTexture, material(two)->mainTexture) << "the texture of one path is one texture";
  material(one)->color = colors::green;
  EXPECT_EQ(material(two)->color, colors::red);

  // Once the objects went, so did their texture: the next object reads the file again.
  std::weak_ptr<Texture> texture = material(one)->mainTexture;
  texture.lock()->setPixel(0, 0, Color(1 / 255.0f, 0, 0, 1));
  world.destroy(one);
  world.destroy(two);
  world.flushDestroyed();
  EXPECT_TRUE(texture.expired());
  GameObject* three = world.build(node);
  ASSERT_TRUE(three && material(three)->mainTexture);
  EXPECT_EQ(red(*material(three)->mainTexture, 0), 10);

  // The same description written over reads as it now stands.
  node["components"][0]["material"]["color"] = Json::array({0, 0, 1, 1});
  node["components"][0]["material"].erase("texture");
  GameObject* four = world.build(node);
  ASSERT_TRUE(four);
  EXPECT_EQ(material(four)->color, colors::blue);
  EXPECT_FALSE(material(four)->mainTexture);
}
