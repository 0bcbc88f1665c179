// A button's looks before its click: brighter under a resting mouse, pushed in while held,
// back to normal when the mouse leaves; and a picture the screen swaps on the click (the
// sound switch) is never put back by those looks.
#include "scenes/ButtonFeel.h"
#include "support/GameSceneFixture.h"

namespace fs {
namespace {

class ButtonFeelTest : public testing::GameSceneFixture {
public:
    ButtonFeel& FeelOf(const std::string& name) { return *Object(name).GetComponent<ButtonFeel>(); }
    UIImage& ImageOf(const std::string& name) { return *Object(name).GetComponent<UIImage>(); }
    Vector2 Away() { return {2, 2}; }
};

TEST_F(ButtonFeelTest, HoverAndPressShowTheirFacesAndLeaveNothingBehind) {
    ButtonFeel& feel = FeelOf("Scores");
    UIImage& image = ImageOf("Scores");
    const Vector3 labelHome = feel.label->transform.localPosition;
    headless->Move(ScreenPointOf("Scores"));
    Tick(2);
    EXPECT_EQ(feel.look(), ButtonFeel::Look::Hover);
    EXPECT_EQ(image.sprite, "Sprites/UI/button_hover");

    headless->Press(ScreenPointOf("Scores"));
    Tick();
    EXPECT_EQ(feel.look(), ButtonFeel::Look::Pressed);
    EXPECT_EQ(image.sprite, "Sprites/UI/button_pressed");
    EXPECT_LT(feel.label->transform.localPosition.y, labelHome.y);

    // Dragged off and let go: no click, and the button is itself again.
    headless->Move(Away());
    headless->Release();
    Tick(2);
    EXPECT_EQ(feel.look(), ButtonFeel::Look::Normal);
    EXPECT_EQ(image.sprite, "Sprites/UI/button");
    EXPECT_EQ(feel.label->transform.localPosition, labelHome);
}

TEST_F(ButtonFeelTest, APictureSwappedByTheClickStaysSwapped) {
    UIImage& image = ImageOf("SoundButton");
    const std::string before = image.sprite;
    const Color normal = image.color;
    headless->Press(ScreenPointOf("SoundButton"));
    Tick();
    EXPECT_LT(image.color.r, normal.r) << "held, the face darkens";
    headless->Release();
    Tick();
    headless->Move(Away());
    Tick(2);
    EXPECT_NE(image.sprite, before) << "the sound switch shows its other picture";
    EXPECT_EQ(image.color, normal);
}

} // namespace
} // namespace fs
