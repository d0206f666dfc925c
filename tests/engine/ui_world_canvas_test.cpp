#include "engine/render/camera.hpp"
#include "ui_support.hpp"

using engine::ui::UiDrawItem;

// A world-space canvas lying on the play plane under a top-down camera: its
// texts are drawn where the camera sees them, sized by the camera's view.
TEST_F(UiTest, WorldSpaceCanvasIsDrawnThroughTheMainCamera) {
  engine::GameObject* camObj = world.createObject("cam");
  camObj->setTag("MainCamera");
  camObj->transform().setPosition({0.0f, 20.0f, 0.0f});
  camObj->transform().setEulerAngles({90.0f, 0.0f, 0.0f});
  auto* cam = camObj->addComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 10.0f;  // 720 pixels show 20 units: 36 pixels a unit

  build(R"({"name":"numeros","position":[0,0,0],"rotation":[90,0,0],"scale":[0.05,0.05,0.05],
    "components":[{"type":"Canvas","renderMode":"WorldSpace"}],
    "children":[{"name":"n","components":[{"type":"Text","text":"-12","fontSize":20,"wrap":false}]}]})");
  engine::GameObject* n = world.find("numeros/n");
  ASSERT_TRUE(n);
  n->transform().setPosition({5.0f, 0.0f, 2.0f});

  auto items = ui().drawList();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Text);
  glm::vec3 expected = cam->worldToScreenPoint({5.0f, 0.0f, 2.0f});
  EXPECT_NEAR(items[0].corners[0].x, expected.x, 1e-2f);
  EXPECT_NEAR(items[0].corners[0].y, expected.y, 1e-2f);
  EXPECT_NEAR(expected.x, 640.0f + 5.0f * 36.0f, 1e-2f);
  EXPECT_NEAR(expected.y, 360.0f + 2.0f * 36.0f, 1e-2f) << "world +z is up the screen";
  EXPECT_NEAR(items[0].fontSize, 20.0f * 0.05f * 36.0f, 1e-2f);

  camObj->setActive(false);
  EXPECT_TRUE(ui().drawList().empty()) << "no main camera: nothing to draw it with";
}
