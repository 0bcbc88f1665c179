// Camera::Main runs several times a tick and stops at the first tagged camera; what it
// finds must still be the tagged camera wherever it sits, else the first active camera,
// never one inside an inactive object.
#include "support/EngineFixture.h"

namespace fs {
namespace {

class CameraMainTest : public testing::EngineFixture {
protected:
    Camera& CameraOn(const std::string& name, GameObject* parent = nullptr) {
        return world().CreateObject(name, parent).AddComponent<Camera>();
    }
};

TEST_F(CameraMainTest, TaggedCameraWinsOverAnEarlierOneAtAnyDepth) {
    Camera& first = CameraOn("first");
    GameObject& holder = world().CreateObject("holder");
    GameObject& inner = world().CreateObject("inner", &holder);
    Camera& tagged = CameraOn("tagged", &inner);
    EXPECT_EQ(Camera::Main(world()), &first);
    tagged.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(world()), &tagged);
}

TEST_F(CameraMainTest, InactiveObjectsAndTheirChildrenAreSkipped) {
    EXPECT_EQ(Camera::Main(world()), nullptr);
    GameObject& off = world().CreateObject("off");
    Camera& hidden = CameraOn("hidden", &off);
    hidden.gameObject().tag = "MainCamera";
    Camera& untagged = CameraOn("untagged");
    off.SetActive(false);
    EXPECT_EQ(Camera::Main(world()), &untagged);
    off.SetActive(true);
    EXPECT_EQ(Camera::Main(world()), &hidden);
}

TEST_F(CameraMainTest, ALoneCameraCountsOnlyWhileItIsThereAndCopiesCount) {
    GameObject& holder = world().CreateObject("holder");
    Camera& lone = CameraOn("lone", &holder);
    EXPECT_EQ(Camera::Main(world()), &lone);
    holder.SetActive(false);
    EXPECT_EQ(Camera::Main(world()), nullptr);
    holder.SetActive(true);
    // A copy of a template brings a second camera; the tagged one wins.
    GameObject& tmpl = world().CreateObject("template");
    tmpl.tag = "MainCamera";
    tmpl.AddComponent<Camera>();
    tmpl.SetActive(false);
    EXPECT_EQ(Camera::Main(world()), &lone);
    GameObject& copy = world().Instantiate(tmpl);
    EXPECT_EQ(Camera::Main(world()), copy.GetComponent<Camera>());
    world().Destroy(copy);
    EXPECT_EQ(Camera::Main(world()), &lone);
    world().Destroy(lone);
    EXPECT_EQ(Camera::Main(world()), nullptr);
}

} // namespace
} // namespace fs
