/*
 * Checks the data side of rendering without a renderer: mesh building, camera projection and
 * visibility, layer names, materials, particles, trails and lines, and how these are read from
 * scene JSON, cloned and shared. Component tests build objects in a world, advance time, then read
 * what the components hold. Meshes and materials are shared by pointer until a component asks for
 * its own, and several tests compare those addresses to tell a share from a copy. The screen size,
 * resource root, log quietness and particle switch are set through static calls, so they outlast a
 * test's world unless put back.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include <glm/gtc/epsilon.hpp>

#include "core_support.hpp"
#include "engine/render.hpp"

using namespace engine;

namespace {
// Compares component by component, so eps bounds the error along an axis, not the distance between
// the points.
bool near3(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) { return glm::all(glm::epsilonEqual(a, b, eps)); }

// Sets the screen size for one scope. The destructor sets 1280 x 720, not the size found on entry,
// so a guard nested inside another would leave the outer scope with the wrong size.
struct ScreenGuard {
  ScreenGuard(int w, int h) { Screen::setSize(w, h); }
  ~ScreenGuard() { Screen::setSize(1280, 720); }
};
}  // namespace

TEST(MeshPrimitives, CountsSizesAndOutwardFaces) {
  struct Case {
    PrimitiveType type;
    int vertices;
    int triangles;
    glm::vec3 size;
    bool closed;
  };
  // The counts follow from the layout. A sphere of 24 steps around and 16 bands needs 25 x 17
  // vertices, as the first column is repeated at the seam for its own uv. The capsule has one band
  // more. The cylinder has a side of 25 x 2 and two caps of 26, a centre and 25 around it. The
  // plane is 11 x 11 vertices, giving 10 x 10 x 2 triangles.
  const Case cases[] = {
      {PrimitiveType::Cube, 24, 12, {1, 1, 1}, true},
      {PrimitiveType::Sphere, 25 * 17, 24 * 16 * 2, {1, 1, 1}, true},
      {PrimitiveType::Capsule, 25 * 18, 24 * 17 * 2, {1, 2, 1}, true},
      {PrimitiveType::Cylinder, 25 * 2 + 2 * 26, 24 * 2 + 2 * 24, {1, 2, 1}, true},
      {PrimitiveType::Plane, 121, 200, {10, 0, 10}, false},
      {PrimitiveType::Quad, 4, 2, {1, 1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(primitiveName(c.type));
    auto m = Mesh::primitive(c.type);
    EXPECT_EQ(m->vertexCount(), c.vertices);
    EXPECT_EQ(static_cast<int>(m->triangles().size()) / 3, c.triangles);
    EXPECT_EQ(m->normals().size(), m->vertices().size());
    EXPECT_EQ(m->uv().size(), m->vertices().size());
    EXPECT_TRUE(near3(m->bounds().size(), c.size, 1e-4f));
    EXPECT_TRUE(near3(m->bounds().center, glm::vec3(0.0f), 1e-4f));
    // Clockwise front faces: cross(b - a, c - a) points out of closed shapes.
    int inward = 0;
    const auto& v = m->vertices();
    const auto& t = m->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
      glm::vec3 n = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      glm::vec3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
      // A closed shape centred on the origin has its outside in the direction of the face's
      // centroid. The plane and the quad lie flat through the origin, where that direction says
      // nothing, so their stored normal is used.
      glm::vec3 outward = c.closed ? centroid : m->normals()[t[i]];
      // Bands that close to a point at a pole give triangles without area, whose cross product is
      // about zero; the small margin keeps them from counting as inward.
      if (glm::dot(n, outward) < -1e-6f) ++inward;
    }
    EXPECT_EQ(inward, 0);
  }
  // primitive hands out one mesh to everyone who asks, so writing into it would change it for all
  // of them; createPrimitive makes a separate one.
  EXPECT_EQ(Mesh::primitive(PrimitiveType::Cube), Mesh::primitive(PrimitiveType::Cube)) << "shared";
  EXPECT_NE(Mesh::createPrimitive(PrimitiveType::Cube), Mesh::primitive(PrimitiveType::Cube)) << "own copy";
  EXPECT_TRUE(near3(Mesh::primitive(PrimitiveType::Plane)->normals()[0], {0, 1, 0}));
  EXPECT_TRUE(near3(Mesh::primitive(PrimitiveType::Quad)->normals()[0], {0, 0, -1})) << "faces a camera looking along +z";
}

// Four columns over a width of 6 are 2 apart and three rows over a depth of 2 are 1 apart, centred
// on the origin. Vertex 11 is row 2, column 3: x = -3 + 3 * 2 = 3, z = -1 + 2 * 1 = 1.
TEST(MeshBuild, GridLayoutFollowsRowsAndColumns) {
  auto g = Mesh::grid(4, 3, 6.0f, 2.0f);
  ASSERT_EQ(g->vertexCount(), 12);
  // vertex k: row k / columns (z), column k % columns (x)
  EXPECT_TRUE(near3(g->vertices()[0], {-3, 0, -1}));
  EXPECT_TRUE(near3(g->vertices()[3], {3, 0, -1}));
  EXPECT_TRUE(near3(g->vertices()[4], {-3, 0, 0}));
  EXPECT_TRUE(near3(g->vertices()[11], {3, 0, 1}));
  EXPECT_EQ(g->uv()[11], glm::vec2(1, 1));
}

TEST(MeshBuild, RecalculatedNormalsOfFlatAndSlopedGrids) {
  auto g = Mesh::grid(5, 5, 4.0f, 4.0f);
  g->recalculateNormals();
  for (auto& n : g->normals()) EXPECT_TRUE(near3(n, {0, 1, 0}));

  // y = 0.5 x: every normal is (-0.5, 1, 0) normalised.
  for (int k = 0; k < g->vertexCount(); ++k) g->setVertexHeight(k, 0.5f * g->vertices()[static_cast<size_t>(k)].x);
  // The heights were changed after the normals were last worked out, so they have to be worked out
  // again before the check.
  g->recalculateNormals();
  // A rise of 0.5 for each unit of x tilts the normal back by the same amount: (-0.5, 1, 0) before
  // its length is taken out.
  glm::vec3 want = glm::normalize(glm::vec3(-0.5f, 1.0f, 0.0f));
  for (auto& n : g->normals()) EXPECT_TRUE(near3(n, want));

  // A single raised vertex in the middle: its neighbours lean away from it.
  auto h = Mesh::grid(3, 3, 2.0f, 2.0f);
  // In a 3 x 3 grid vertex 4 is the middle one: row 1, column 1. Vertices 3 and 5 are beside it in
  // x, 1 and 7 in z.
  h->setVertexHeight(4, 1.0f);
  h->recalculateNormals();
  // The slopes on opposite sides cancel out at the peak.
  EXPECT_TRUE(near3(h->normals()[4], {0, 1, 0}));
  EXPECT_LT(h->normals()[3].x, 0.0f);  // left of the peak
  EXPECT_GT(h->normals()[5].x, 0.0f);  // right of it
  EXPECT_LT(h->normals()[1].z, 0.0f);  // in front
  EXPECT_GT(h->normals()[7].z, 0.0f);  // behind
}

TEST(MeshBuild, BoundsFollowVertexHeightsAndTransforms) {
  auto g = Mesh::grid(11, 11, 10.0f, 10.0f);
  // The version has to rise when vertices change, so a holder of an older number can tell that its
  // copy is out of date.
  uint64_t before = g->version();
  // With 11 columns, 60 = 5 * 11 + 5 is the middle vertex and 0 a corner. The grid has 121
  // vertices, so 500 is past the end, and its height of 9 must not show in the bounds.
  g->setVertexHeight(60, 3.0f);
  g->setVertexHeight(0, -1.0f);
  g->setVertexHeight(500, 9.0f);  // out of range: ignored
  EXPECT_GT(g->version(), before);
  g->recalculateBounds();
  EXPECT_TRUE(near3(g->bounds().min(), {-5, -1, -5}));
  EXPECT_TRUE(near3(g->bounds().max(), {5, 3, 5}));

  // The second argument is the full size, so the extents are 1. Turned 45 degrees about y, the box
  // around the result has a half width of cos 45 + sin 45 = 1.414, while its height stays as it
  // was.
  Bounds unit(glm::vec3(0.0f), glm::vec3(2.0f));
  glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0)) * glm::mat4_cast(eulerToQuat({0, 45, 0}));
  Bounds moved = unit.transformed(m);
  EXPECT_TRUE(near3(moved.center, {10, 0, 0}));
  EXPECT_NEAR(moved.extents.x, std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(moved.extents.y, 1.0f, 1e-4f);
}

TEST(MeshBuild, TrianglesPastTheVerticesAreDropped) {
  setLogQuiet(true);
  Mesh m;
  m.setVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  int errors = logCount(LogLevel::Error);
  // Seven indexes: a good triangle, one that names vertex 7 of a mesh of three, and a lone index
  // left over. The bad triangle and the leftover are dropped together with a single error.
  m.setTriangles({0, 1, 2, 0, 1, 7, 2});
  EXPECT_EQ(m.triangles(), (std::vector<uint32_t>{0, 1, 2}));
  // Errors are still counted while the log is quiet, which is what lets the test check them.
  EXPECT_EQ(logCount(LogLevel::Error), errors + 1);
  setLogQuiet(false);
}

class CameraTest : public EngineTest {
 protected:
  // The tag is what lets Camera::main() find the camera. The orthographic size is half the height
  // of the view in world units, so 8 shows 16 units from bottom to top.
  Camera* makeCamera(glm::vec3 pos, glm::vec3 euler, bool ortho) {
    GameObject* o = world.createObject("cam");
    o->setTag("MainCamera");
    o->transform().setPosition(pos);
    o->transform().setEulerAngles(euler);
    auto* c = o->addComponent<Camera>();
    c->orthographic = ortho;
    c->orthographicSize = 8.0f;
    return c;
  }
};

TEST_F(CameraTest, WorldScreenRoundTripPerspectiveAndOrthographic) {
  ScreenGuard screen(1280, 720);
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera* cam = makeCamera({3, 12, -7}, {60, 20, 0}, ortho);
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(4, -2, 9), glm::vec3(-6, 1, 3), glm::vec3(10, 5, 20)}) {
      // The z of a screen point is its depth in front of the camera, not a pixel value;
      // screenToWorldPoint needs it to find the same point again.
      glm::vec3 s = cam->worldToScreenPoint(p);
      EXPECT_GT(s.z, 0.0f);
      EXPECT_TRUE(near3(cam->screenToWorldPoint(s), p, 1e-3f)) << p.x << "," << p.y << "," << p.z;
      Ray r = cam->screenPointToRay(s);
      glm::vec3 toP = p - r.origin;
      // The cross product of two unit vectors is the sine of the angle between them, so it is near
      // zero when the ray's line goes through p. It would also be zero for a ray pointing the
      // opposite way, which the next check rules out.
      EXPECT_NEAR(glm::length(glm::cross(glm::normalize(toP), r.direction)), 0.0f, 1e-3f) << "the ray passes through p";
      EXPECT_GT(glm::dot(toP, r.direction), 0.0f);
    }
    // The camera goes before the next round makes its own, so there are never two tagged
    // MainCamera at once. The flush is what carries the destruction out.
    world.destroy(&cam->gameObject());
    world.flushDestroyed();
  }
}

TEST_F(CameraTest, LeftHandedScreenAxes) {
  ScreenGuard screen(1280, 720);
  // Looking along +z from the origin: +x is right, +y is up, centre is the screen centre.
  Camera* front = makeCamera({0, 0, 0}, {0, 0, 0}, false);
  EXPECT_TRUE(near3(front->worldToScreenPoint({0, 0, 5}), {640, 360, 5}));
  EXPECT_GT(front->worldToScreenPoint({1, 0, 5}).x, 640.0f);
  EXPECT_GT(front->worldToScreenPoint({0, 1, 5}).y, 360.0f);
  // 60 degrees vertical: the top edge at distance d is d * tan(30).
  EXPECT_NEAR(front->worldToScreenPoint({0, 5 * std::tan(glm::radians(30.0f)), 5}).y, 720.0f, 0.05f);
  EXPECT_TRUE(near3(front->screenPointToRay({640, 360, 0}).direction, {0, 0, 1}));
  world.destroy(&front->gameObject());
  world.flushDestroyed();

  // Seen from above, (90, 0, 0): the play plane's +x is right, +z is up the screen.
  Camera* top = makeCamera({0, 20, 0}, {90, 0, 0}, true);
  glm::vec3 c = top->worldToScreenPoint({0, 0, 0});
  // The camera is 20 above the plane looking down, so the origin is seen at depth 20.
  EXPECT_TRUE(near3(c, {640, 360, 20}));
  glm::vec3 right = top->worldToScreenPoint({4, 0, 0});
  glm::vec3 ahead = top->worldToScreenPoint({0, 0, 4});
  // Half the screen, 360 pixels, covers 8 units, so a unit is 45 pixels and 4 units are 180. Depth
  // plays no part in an orthographic view.
  EXPECT_NEAR(right.x - 640, 4 * 360 / 8.0f, 1e-2f);
  EXPECT_NEAR(ahead.y - 360, 4 * 360 / 8.0f, 1e-2f);
  // A screen point back on the plane at depth 20 (the joystick's use).
  EXPECT_TRUE(near3(top->screenToWorldPoint({640 + 90, 360 - 45, 20}), {2, 0, -1}));
}

TEST_F(CameraTest, ViewportAndMainCamera) {
  ScreenGuard screen(800, 600);
  Camera* a = makeCamera({0, 0, 0}, {0, 0, 0}, false);
  a->depth = 5;
  // The rect is in fractions of the screen. On 800 x 600 the view runs from x = 400 to 800, so its
  // centre is at (600, 300) and its aspect is 400 / 600.
  a->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // right half
  EXPECT_TRUE(near3(a->worldToScreenPoint({0, 0, 5}), {600, 300, 5}));
  EXPECT_NEAR(a->aspect(), 400.0f / 600.0f, 1e-5f);
  GameObject* other = world.createObject("side");
  auto* b = other->addComponent<Camera>();
  b->depth = -1;
  EXPECT_EQ(Camera::main(), a);
  // Ordered by depth, lowest first: b comes before a although it was made later.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
  a->enabled = false;
  EXPECT_EQ(Camera::main(), nullptr) << "the other camera is not tagged MainCamera";
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b}));
}

TEST_F(CameraTest, VisibilityFollowsCullingMaskFrustumAndEnabled) {
  Camera* cam = makeCamera({0, 10, 0}, {90, 0, 0}, false);
  cam->cullingMask = 8388607;  // layers 0 to 22
  auto make = [&](const char* name, glm::vec3 pos, int layer) {
    GameObject* o = world.createObject(name);
    o->transform().setPosition(pos);
    o->setLayer(layer);
    o->addComponent<MeshFilter>()->sharedMesh = Mesh::primitive(PrimitiveType::Cube);
    return o->addComponent<MeshRenderer>();
  };
  // One object for each reason: on a layer in the mask, on a layer outside it, out of the view to
  // the side, behind the camera (at y = 30, above a camera at 10 that looks down), and switched
  // off.
  MeshRenderer* seen = make("seen", {0, 0, 0}, 21);
  MeshRenderer* hidden = make("hiddenLayer", {0, 0, 0}, 23);
  MeshRenderer* away = make("outside", {200, 0, 0}, 0);
  MeshRenderer* behind = make("behind", {0, 30, 0}, 0);
  MeshRenderer* off = make("off", {1, 0, 1}, 0);
  off->enabled = false;
  world.step(0.02);
  EXPECT_TRUE(seen->isVisible());
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_FALSE(away->isVisible());
  EXPECT_FALSE(behind->isVisible());
  EXPECT_FALSE(off->isVisible());

  // Dark worlds: layers 21 and 22 hidden.
  cam->cullingMask = (1 << 21) - 1;
  // The mask now ends at layer 20, so the cube on layer 21 drops out without having moved.
  world.step(0.02);
  EXPECT_FALSE(seen->isVisible());
  EXPECT_TRUE(LayerMask::contains(LayerMask::everything, 31));
  // Layer 32 is past the last bit of a 32-bit mask, so even the full mask does not contain it.
  EXPECT_FALSE(LayerMask::contains(LayerMask::everything, 32));
}

// Visibility is worked out again each frame for a renderer once it was asked
// for: whatever moved (the camera, the object, a parent) shows at the next frame.
TEST_F(CameraTest, VisibilityFollowsWhatMovedSinceTheLastFrame) {
  Camera* cam = makeCamera({0, 10, 0}, {90, 0, 0}, false);
  GameObject* holder = world.createObject("holder");
  GameObject* cube = world.createObject("cube");
  cube->transform().setParent(&holder->transform());
  cube->addComponent<MeshFilter>()->sharedMesh = Mesh::primitive(PrimitiveType::Cube);
  auto* r = cube->addComponent<MeshRenderer>();
  world.step(0.02);
  // Also the first question put to this renderer, after which its answer is renewed each frame.
  ASSERT_TRUE(r->isVisible());
  struct Case {
    const char* what;
    // The changes refer to the objects above by reference, and back undoes exactly what away did,
    // so the cases do not build on each other.
    std::function<void()> away, back;
  };
  const Case cases[] = {
      {"the camera", [&] { cam->transform().setPosition({300, 10, 0}); },
       [&] { cam->transform().setPosition({0, 10, 0}); }},
      {"the camera turned", [&] { cam->transform().setEulerAngles({-90, 0, 0}); },
       [&] { cam->transform().setEulerAngles({90, 0, 0}); }},
      {"the object", [&] { cube->transform().setLocalPosition({0, 0, 300}); },
       [&] { cube->transform().setLocalPosition({0, 0, 0}); }},
      {"its parent", [&] { holder->transform().setPosition({-300, 0, 0}); },
       [&] { holder->transform().setPosition({0, 0, 0}); }},
      {"the camera switched off", [&] { cam->enabled = false; }, [&] { cam->enabled = true; }},
      {"the object switched off", [&] { cube->setActive(false); }, [&] { cube->setActive(true); }},
  };
  for (const Case& c : cases) {
    c.away();
    // The answer is the one worked out in the last step. A change takes a step to show, so code
    // that moves something and asks at once gets the old state.
    EXPECT_TRUE(r->isVisible()) << c.what << ": as of the last frame";
    world.step(0.02);
    EXPECT_FALSE(r->isVisible()) << c.what << " away";
    c.back();
    world.step(0.02);
    EXPECT_TRUE(r->isVisible()) << c.what << " back";
  }
  // A renderer asked for the first time answers where things stand.
  GameObject* late = world.createObject("late");
  late->addComponent<MeshFilter>()->sharedMesh = Mesh::primitive(PrimitiveType::Cube);
  late->transform().setPosition({0, 0, 300});
  // No step has run since this renderer was made, so there is no earlier answer to give; it has to
  // be worked out on the spot, and 300 units away it is out of view.
  EXPECT_FALSE(late->addComponent<MeshRenderer>()->isVisible());
}

TEST(Layers, NamesFromTheLayerTable) {
  // The root is kept for the whole program, so the old one is saved here and put back at the end.
  std::string saved = Resources::root();
  Resources::setRoot(ASTRO_RESOURCE_DIR);
  EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::nameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::nameToLayer("no such layer"), -1);
  EXPECT_EQ(LayerMask::layerToName(4), "Water");
  EXPECT_EQ(LayerMask::layerToName(40), "");
  // An unknown name adds no bit: the result is 1 + 32 = 33. Its index of -1 has to be left out
  // before it is used as a shift.
  EXPECT_EQ(LayerMask::getMask({"Default", "UI", "nope"}), (1 << 0) | (1 << 5));
  Resources::setRoot(saved);
}

TEST(Materials, NamedPropertiesAndParsing) {
  std::string err;
  auto m = Material::fromJson(Json::parse(R"({"color": "#ff8000", "shader": "Additive", "textureOffset": [0.25, 0],
      "colors": {"_EmissionColor": [0, 0.5, 1]}})"),
                              err);
  ASSERT_TRUE(m) << err;
  EXPECT_EQ(m->shader, ShaderKind::Additive);
  // The hex pair 80 is 128, so green is 128 / 255 and not exactly 0.5.
  EXPECT_TRUE(near3(glm::vec3(m->getColor("_Color")), {1, 128 / 255.0f, 0}));
  EXPECT_TRUE(near3(glm::vec3(m->emission()), {0, 0.5f, 1}));
  EXPECT_EQ(m->getTextureOffset("_MainTex"), glm::vec2(0.25f, 0));
  m->setColor("_Color", colors::blue);
  // "_Color" and the color field are the same value, so setting the name changes the field. A name
  // that was never set reads as black.
  EXPECT_EQ(m->color, colors::blue);
  EXPECT_EQ(m->getColor("_Unset"), colors::black);

  // An unknown shader, a hex colour that is too short, a colour given as a word, and a value that
  // is no object at all. Each must give no material and a message; err is emptied first so that a
  // message from the row before does not pass for a new one.
  for (const char* bad : {R"({"shader": "glossy"})", R"({"color": "#12"})", R"({"colors": {"_X": "red"}})", "[1]"}) {
    err.clear();
    EXPECT_FALSE(Material::fromJson(Json::parse(bad), err)) << bad;
    EXPECT_FALSE(err.empty());
  }
}

TEST_F(EngineTest, SceneFieldsMaterialInstancesAndClones) {
  GameObject* o = world.build(Json::parse(R"({"name": "box", "components": [
      {"type": "MeshFilter", "mesh": "cube"},
      {"type": "MeshRenderer", "enabled": false, "material": {"color": [1, 0, 0, 1], "shader": "unlit"}},
      {"type": "Light", "lightType": "directional", "intensity": 2}]})"));
  ASSERT_TRUE(o);
  auto* r = o->getComponent<MeshRenderer>();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->enabled) << "\"enabled\" is a renderer field";
  EXPECT_EQ(r->sharedMaterial->shader, ShaderKind::Unlit);
  EXPECT_EQ(r->drawMesh(), Mesh::primitive(PrimitiveType::Cube).get());
  EXPECT_EQ(static_cast<Renderer*>(o->getComponent("Renderer")), r) << "found by its base name";
  EXPECT_EQ(o->getComponent<Light>()->type, LightType::Directional);

  GameObject* copy = world.instantiate(*o);
  auto* rc = copy->getComponent<MeshRenderer>();
  EXPECT_FALSE(rc->enabled);
  EXPECT_EQ(rc->sharedMaterial, r->sharedMaterial) << "a clone shares the material";
  // Asking for material() gives this renderer a copy of its own, so the change of colour does not
  // reach the original it was cloned from.
  rc->material().color = colors::green;
  EXPECT_NE(rc->sharedMaterial, r->sharedMaterial) << "until it takes its own";
  EXPECT_EQ(r->sharedMaterial->color, colors::red);
  // The copy is made at the first call; a later one must return the same object, or a reference
  // held by the caller would stop matching what is drawn.
  Material* own = &rc->material();
  EXPECT_EQ(&rc->material(), own) << "taken once";

  // A mesh of one's own is copied once and shared by clones of it.
  Mesh& mine = o->getComponent<MeshFilter>()->mesh();
  mine.setVertexHeight(0, 2.0f);
  EXPECT_EQ(Mesh::primitive(PrimitiveType::Cube)->vertices()[0].y, -0.5f) << "the primitive is untouched";
  GameObject* copy2 = world.instantiate(*o);
  EXPECT_EQ(copy2->getComponent<MeshFilter>()->sharedMesh.get(), &mine);
}

TEST_F(EngineTest, ParticleCountsOverTime) {
  GameObject* o = world.createObject("sparks");
  auto* ps = o->addComponent<ParticleSystem>();
  ps->emissionRate = 10;
  ps->startLifetime = 1.0f;
  ps->burstCount = 3;
  EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
  world.runFor(0.5);
  // A burst of 3 plus 10 per second for half a second. The margin of 1 allows for a birth that
  // falls on the edge of a step.
  EXPECT_NEAR(ps->particleCount(), 3 + 5, 1);
  world.runFor(2.0);
  // After 2.5 seconds the burst is long dead; 10 are born each second and each lives one second.
  EXPECT_NEAR(ps->particleCount(), 10, 1) << "steady: rate x lifetime";
  ps->emit(4);
  EXPECT_NEAR(ps->particleCount(), 14, 1);
  // Stopping ends the births but leaves the living particles, so the system is alive without
  // playing until the last one has passed its lifetime of 1 second.
  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isAlive());
  world.runFor(1.1);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isAlive());

  // Time scale 0 freezes them; simulation speed 2 runs them twice as fast.
  ps->burstCount = 0;
  ps->play();
  world.setTimeScale(0.0f);
  // These steps come to 0.4 seconds, which at the normal time scale would have given about 4
  // particles.
  for (int i = 0; i < 20; ++i) world.step(0.02);
  EXPECT_EQ(ps->particleCount(), 0);
  world.setTimeScale(1.0f);
  ps->simulationSpeed = 2.0f;
  // Half a second at double speed counts as one: 10 births, and the oldest has only just reached
  // its lifetime.
  world.runFor(0.5);
  EXPECT_NEAR(ps->particleCount(), 10, 1);

  // Switching the object off clears them; on again restarts.
  o->setActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  o->setActive(true);
  EXPECT_TRUE(ps->isPlaying());
}

// With particles not simulated (a run that draws nothing), emitters keep their
// play state and particles, and pick up where they were once simulated again.
TEST_F(EngineTest, ParticlesNotSimulatedStayAsTheyWere) {
  struct Case {
    const char* what;
    int stepsBefore;  // steps simulated before the switch goes off
  };
  const Case cases[] = {
      {"off from the start: none made", 0},
      {"off later: the ones made stay, none move or age", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* o = world.createObject("sparks");
    auto* ps = o->addComponent<ParticleSystem>();
    ps->emissionRate = 20;
    ps->startLifetime = 0.5f;
    ps->burstCount = 3;
    for (int i = 0; i < c.stepsBefore; ++i) world.step(0.02);
    // A copy, not a reference, since the system's own list goes on changing and is compared with
    // this one later.
    const std::vector<ParticleSystem::Particle> before = ps->particles();
    EXPECT_EQ(before.empty(), c.stepsBefore == 0);
    RenderSystem::simulateParticles = false;
    // 60 steps are 1.2 seconds, more than twice the lifetime of 0.5, so particles that aged in
    // secret would be gone by now.
    for (int i = 0; i < 60; ++i) world.step(0.02);
    EXPECT_TRUE(ps->isPlaying());
    ASSERT_EQ(ps->particles().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
      // Compared exactly: with the switch off an age must not change at all, not even by a
      // rounding.
      EXPECT_EQ(ps->particles()[i].age, before[i].age);
      EXPECT_EQ(ps->particles()[i].position, before[i].position);
    }
    // Back on: the kept ones age again and new ones come.
    RenderSystem::simulateParticles = true;
    // 0.1 seconds: at 20 per second about two are born, and the kept ones, 0.1 old at most, are
    // still far from 0.5. In the row that began switched off, the burst comes now.
    for (int i = 0; i < 5; ++i) world.step(0.02);
    EXPECT_GT(ps->particles().size(), before.size());
    if (!before.empty()) {
      EXPECT_NEAR(ps->particles()[0].age, before[0].age + 0.1f, 1e-5f);
    }
    // Quiets this emitter before the next row makes its own in the same world.
    o->setActive(false);
  }
  RenderSystem::simulateParticles = true;
}

TEST_F(EngineTest, NonLoopingEmitterFinishesAndEmissionSwitch) {
  GameObject* o = world.createObject("puff");
  auto* ps = o->addComponent<ParticleSystem>();
  ps->looping = false;
  ps->duration = 0.5f;
  ps->emissionRate = 0;
  ps->burstCount = 6;
  ps->startLifetime = 0.3f;
  ps->maxParticles = 4;
  world.step(0.02);
  EXPECT_EQ(ps->particleCount(), 4) << "capped by maxParticles";
  world.runFor(0.4);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "until the cycle ends";
  world.runFor(0.2);
  EXPECT_FALSE(ps->isPlaying());

  GameObject* e = world.createObject("engine");
  auto* flame = e->addComponent<ParticleSystem>();
  flame->emissionRate = 50;
  flame->startLifetime = 10;
  world.runFor(0.2);
  // About ten births in 0.2 seconds. With a lifetime of 10 seconds none dies during the next half
  // second, so an unchanged count means that none was added.
  int n = flame->particleCount();
  EXPECT_GT(n, 5);
  flame->emissionEnabled = false;
  world.runFor(0.5);
  EXPECT_EQ(flame->particleCount(), n) << "emission off: the living go on, none are added";
}

TEST_F(EngineTest, MeshFilesAreSharedKeepTheirColoursAndSurviveClones) {
  const char* kTwo = R"({"name": "m", "components": [{"type": "MeshFilter", "mesh": {"file": "meshes/cuna"}}]})";
  GameObject* a = world.build(Json::parse(kTwo));
  GameObject* b = world.build(Json::parse(kTwo));
  auto mesh = a->getComponent<MeshFilter>()->sharedMesh;
  ASSERT_TRUE(mesh);
  EXPECT_EQ(b->getComponent<MeshFilter>()->sharedMesh, mesh) << "one mesh (one upload) for every user of the file";
  ASSERT_EQ(mesh->colors().size(), 6u);
  EXPECT_TRUE(mesh->colors()[0] == Color(1, 0, 0, 1)) << "three numbers: opaque";
  // A fourth number is the alpha, and one list may mix colours of three and four numbers.
  EXPECT_TRUE(mesh->colors()[3] == Color(0, 0.5f, 1, 0.5f));
  EXPECT_TRUE(near3(mesh->normals()[0], {0, 1, 0}));
  EXPECT_TRUE(near3(mesh->normals()[3], {1, 0, 0})) << "flat faces keep their own normals";
  GameObject* copy = world.instantiate(*a);
  EXPECT_EQ(copy->getComponent<MeshFilter>()->sharedMesh, mesh);
  CodecContext c;
  // A mesh that came from a file is written back as the file's name, not as its vertices, so a
  // scene saved and read again still shares it.
  EXPECT_EQ(Codec<std::shared_ptr<Mesh>>::encode(mesh, c), Json::parse(R"({"file": "meshes/cuna"})"));
}

// A mesh file loaded again after its last user went (the rocks of the next wave) is a mesh of
// its own with what the file holds, not what a user wrote into the shared one; once the
// resource cache is cleared (a file changed), it is read from the file again.
TEST_F(EngineTest, AMeshFileLoadedAgainIsWhatTheFileHoldsUntilTheCacheIsCleared) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "mallas_otra_vez";
  std::filesystem::create_directories(dir / "meshes");
  // Writes a mesh of one triangle whose second vertex has the given height, so a later read tells
  // by that number which version of the file it got.
  auto escribir = [&](float y) {
    std::ofstream(dir / "meshes" / "tri.json")
        << R"({"vertices": [[0,0,0],[0,)" << y << R"(,1],[1,0,0]], "triangles": [0,1,2]})";
  };
  escribir(0);
  Resources::setRoot(dir.string());
  std::shared_ptr<Mesh> a = Mesh::load("meshes/tri");
  ASSERT_TRUE(a);
  EXPECT_EQ(Mesh::load("meshes/tri"), a) << "in use: shared";
  a->setVertexHeight(1, 9);  // a user writing into the shared mesh
  const Mesh* antes = a.get();
  // Lets go of the last user, so the next load cannot hand out the mesh that was written into.
  a.reset();
  std::shared_ptr<Mesh> b = Mesh::load("meshes/tri");
  ASSERT_TRUE(b);
  EXPECT_NE(b.get(), antes);
  EXPECT_FLOAT_EQ(b->vertices()[1].y, 0) << "what the file holds";
  EXPECT_EQ(b->resourcePath, "meshes/tri");
  EXPECT_EQ(b->triangles().size(), 3u);
  EXPECT_TRUE(near3(b->normals()[0], {0, 1, 0}) || near3(b->normals()[0], {0, -1, 0}));
  EXPECT_EQ(Mesh::load("meshes/tri"), b);
  // While b is held a load returns it, which would hide whether the file's text is taken from the
  // cache.
  b.reset();
  escribir(2);
  // The mesh loaded here lives until the end of the statement, so the load after the clearing has
  // no user to share with either.
  EXPECT_FLOAT_EQ(Mesh::load("meshes/tri")->vertices()[1].y, 0) << "the cache not cleared: the file as first read";
  Resources::clearCache();
  EXPECT_FLOAT_EQ(Mesh::load("meshes/tri")->vertices()[1].y, 2) << "the cache cleared: read again";
  std::filesystem::remove_all(dir);
}

TEST_F(EngineTest, ParticlesGrowOrShrinkAndSpreadTheirSpeeds) {
  struct Case {
    float endSize, spread;
    float sizeAtHalf;          // after half the lifetime
    float minSpeed, maxSpeed;  // of the particles born
  };
  // The size goes in a straight line from startSize 2 to endSize: halfway to 0 is 1, halfway to 6
  // is 4, and a negative end keeps 2. The lowest speed is 4 * (1 - spread), so 0.5 gives 2, and 3
  // is held to 1 and gives 0 instead of a negative speed.
  const Case cases[] = {
      {-1.0f, 0.0f, 2.0f, 4.0f, 4.0f},  // no end size: stays; no spread: all at startSpeed
      {0.0f, 0.0f, 1.0f, 4.0f, 4.0f},   // shrinks to nothing
      {6.0f, 0.5f, 4.0f, 2.0f, 4.0f},   // grows; speeds from half to full
      {2.0f, 3.0f, 2.0f, 0.0f, 4.0f},   // a spread past 1 counts as 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "endSize " << c.endSize << " spread " << c.spread);
    GameObject* o = world.createObject("puff");
    auto* ps = o->addComponent<ParticleSystem>();
    ps->looping = false;
    ps->emissionRate = 0;
    ps->burstCount = 40;
    ps->startLifetime = 1.0f;
    ps->startSize = 2.0f;
    ps->startSpeed = 4.0f;
    ps->endSize = c.endSize;
    ps->speedSpread = c.spread;
    ps->shape = EmitterShape::Sphere;
    ps->shapeRadius = 0.0f;
    // Two calls, so that the burst is born in the first and ages in the second. With endSize 6 an
    // extra 0.001 of age would add 0.004 to the size, more than the margin below, so the newborn
    // must not age in the call that makes them.
    ps->simulate(0.001f);  // born
    ps->simulate(0.5f);    // half their life
    ASSERT_EQ(ps->particleCount(), 40);
    float lo = 1e9f, hi = 0.0f;
    for (const auto& p : ps->particles()) {
      EXPECT_NEAR(p.size, c.sizeAtHalf, 1e-3f);
      float v = glm::length(p.velocity);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    EXPECT_GE(lo, c.minSpeed - 1e-3f);
    EXPECT_LE(hi, c.maxSpeed + 1e-3f);
    if (c.spread > 0.0f) {
      // At least one of the forty must be slower than the top speed by 30 percent of the range:
      // for a spread of 0.5 that is below 4 - 0.3 * 2 = 3.4. The two limits above would also hold
      // if all flew at full speed.
      EXPECT_LT(lo, c.maxSpeed - 0.3f * (c.maxSpeed - c.minSpeed)) << "spread out, not all alike";
    }
  }
}

TEST_F(EngineTest, TrailPointsExpireAndLineIndexesAreGuarded) {
  GameObject* o = world.createObject("missile");
  auto* trail = o->addComponent<TrailRenderer>();
  trail->time = 0.5f;
  for (int i = 0; i < 10; ++i) {
    o->transform().setPosition({0, 0, static_cast<float>(i)});
    world.step(0.02);
  }
  // Ten steps are 0.2 seconds, less than the trail's 0.5, so no point has expired yet.
  EXPECT_EQ(trail->positionCount(), 10);
  world.runFor(0.6);  // standing still: no new points, the old ones expire
  // One point remains, although the object has stood still for longer than the trail's time.
  EXPECT_EQ(trail->positionCount(), 1);

  auto* line = o->addComponent<LineRenderer>();
  line->setPositionCount(2);
  line->setPosition(1, {1, 2, 3});
  line->setPosition(5, {9, 9, 9});  // ignored, logged
  EXPECT_EQ(line->getPosition(1), glm::vec3(1, 2, 3));
  // Reading outside the line gives zero and writing outside it changes nothing, so neither makes
  // the line longer.
  EXPECT_EQ(line->getPosition(-1), glm::vec3(0.0f));
  line->useWorldSpace = false;
  o->transform().setPosition({10, 0, 0});
  // In local space the points follow the object: (1, 2, 3) moved by its position (10, 0, 0).
  EXPECT_EQ(line->worldPositions()[1], glm::vec3(11, 2, 3));
}

TEST_F(EngineTest, MeshFieldsFromSceneFiles) {
  struct Case {
    const char* mesh;
    int vertices;  // -1: refused (logged, no mesh)
  };
  // The good rows cover each way to name a mesh; a grid of 3 by 4 has 12 vertices. The refused
  // ones have an unknown name, a colour with too few or wrong values, a file that gives no mesh, a
  // value of the wrong type, or a grid with a single vertex one way, which has no cells.
  const Case cases[] = {
      {R"("Sphere")", 25 * 17},
      {R"({"primitive": "quad"})", 4},
      {R"({"grid": [3, 4], "size": [2, 3]})", 12},
      {R"({"vertices": [[0,0,0],[0,0,1],[1,0,0]], "triangles": [0,1,2]})", 3},
      {R"({"vertices": [[0,0,0],[0,0,1],[1,0,0]], "triangles": [0,1,2], "colors": [[1,0,0],[0,1,0],[0,0,1,0.5]]})", 3},
      {R"({"file": "meshes/cuna"})", 6},
      {R"("torus")", -1},
      {R"({"vertices": [[0,0,0]], "colors": [[1,0]]})", -1},
      {R"({"vertices": [[0,0,0]], "colors": [["red",0,0]]})", -1},
      {R"({"file": "meshes/none"})", -1},
      {R"({"file": "meshes/vacia"})", -1},
      {R"({"file": 7})", -1},
      {R"({"grid": [1, 5]})", -1},
      {R"({"primitive": 3})", -1},
      {R"([1, 2])", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh);
    // Taken for each row, so that a refusal is held to exactly one warning.
    int warnings = logCount(LogLevel::Warning);
    GameObject* o = world.build(Json::parse(std::string(R"({"name": "m", "components": [{"type": "MeshFilter", "mesh": )") +
                                            c.mesh + "}]}"));
    // A bad mesh does not stop the object from being built; the filter is there with an empty
    // sharedMesh, which users of it must expect.
    ASSERT_TRUE(o);
    auto* f = o->getComponent<MeshFilter>();
    if (c.vertices < 0) {
      EXPECT_FALSE(f->sharedMesh);
      EXPECT_EQ(logCount(LogLevel::Warning), warnings + 1);
    } else {
      ASSERT_TRUE(f->sharedMesh);
      EXPECT_EQ(f->sharedMesh->vertexCount(), c.vertices);
    }
  }
  auto* made = world.build(Json::parse(R"({"name": "t", "components": [{"type": "MeshFilter",
      "mesh": {"vertices": [[0,0,0],[0,0,1],[1,0,0]], "triangles": [0,1,2]}}]})"));
  // No normals were given. The edges (0, 0, 1) and (1, 0, 0), crossed in the order of the
  // triangle, give (0, 1, 0).
  EXPECT_TRUE(near3(made->getComponent<MeshFilter>()->sharedMesh->normals()[0], {0, 1, 0})) << "normals worked out";
}
