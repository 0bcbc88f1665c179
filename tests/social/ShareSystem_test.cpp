// Sharing takes the platform's own way: on Android the send intent of the share sheet,
// step by step through the Java bridge; on the desktop the clipboard and a mail draft.
#include "social/ShareSystem.h"

#include "engine/JavaBridge.h"
#include "engine/Platform.h"
#include "social/LoadOnStart.h"
#include "social/MoreApps.h"
#include "social/SocialSystem.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace fs {
namespace {

// Writes every call down as one line; objects are "#n" in the order they were handed out.
class RecordingJavaBridge : public JavaBridge {
public:
    // The bridge is handed over to JavaBridge::Install, so the lines go to a vector the test owns
    // and can read afterwards.
    explicit RecordingJavaBridge(std::vector<std::string>& calls) : calls_(calls) {}

    JavaObject FindClass(const std::string& name) override { return Note("class " + name); }
    JavaObject NewObject(JavaObject cls) override { return Note("new " + Name(cls)); }
    // Returns text and not an object, so it writes its line without Note and uses up no number.
    // The "#n" in the expected lists depend on that.
    std::string GetStaticString(JavaObject cls, const std::string& field) override {
        calls_.push_back("static " + Name(cls) + "." + field);
        // A made-up value that differs from Android's real constant, "android.intent.action.SEND".
        // Finding it in a later call proves the field was read through the bridge and not typed in
        // as a literal.
        return "android.intent." + field;
    }
    JavaObject Call(JavaObject object, const std::string& method,
                    const std::vector<JavaValue>& args) override {
        return Note(Name(object) + "." + method + Args(args));
    }
    JavaObject CallStatic(JavaObject cls, const std::string& method,
                          const std::vector<JavaValue>& args) override {
        return Note(Name(cls) + "::" + method + Args(args));
    }
    JavaObject CurrentActivity() override { return Note("activity"); }

private:
    // Numbers start at 1 and rise with each object returned, including the results of setter calls
    // that nobody uses.
    JavaObject Note(const std::string& call) {
        calls_.push_back(call);
        return JavaObject{++handed_};
    }
    static std::string Name(JavaObject o) { return "#" + std::to_string(o.id); }
    static std::string Args(const std::vector<JavaValue>& args) {
        std::string out = "(";
        for (const JavaValue& a : args) {
            // A length above 1 means something already follows the opening bracket. An empty
            // string still adds its two quotes, so the comma after it is not lost.
            if (out.size() > 1) out += ", ";
            if (const auto* s = std::get_if<std::string>(&a))
                out += "'" + *s + "'";
            else
                out += Name(std::get<JavaObject>(a));
        }
        return out + ")";
    }
    std::vector<std::string>& calls_;
    int handed_ = 0;
};

class ShareSystemTest : public ::testing::Test, public testing::EngineHarness {
protected:
    // The components go on an inactive object so their links are set before they wake, and the
    // Tick lets them start before a test uses them. Clipboard and opened links are process-wide
    // and are cleared first, so an empty one later means that nothing was shared.
    ShareSystemTest() {
        Platform::ClearOpenedURLs();
        Platform::SetClipboardText("");
        GameObject& o = world().CreateObject("Social");
        o.SetActive(false);
        auto& social = o.AddComponent<SocialSystem>();
        // Just the front part of the link: the package name in the expected texts is not set by
        // the fixture but appended by the tested code.
        social.shareLinkAndroid = "https://store.example/app?id=";
        o.AddComponent<ShareSystem>();
        o.AddComponent<MoreApps>().developerPage = "https://store.example/dev?id=maker";
        o.AddComponent<LoadOnStart>().privacyPolicy = "https://maker.example/privacy";
        o.SetActive(true);
        Tick();
        share = o.GetComponent<ShareSystem>();
    }
    // The bridge refers to the calls vector, so it is removed here, while that member still
    // exists.
    ~ShareSystemTest() override {
        JavaBridge::Install(nullptr);
        Platform::SetPlatformName(savedPlatform_);
        Platform::ClearOpenedURLs();
    }
    // Tests call this after the components have started, so the platform has to be looked up at
    // the moment of sharing.
    void OnAndroid() {
        Platform::SetPlatformName("Android");
        JavaBridge::Install(std::make_unique<RecordingJavaBridge>(calls));
    }

    ShareSystem* share = nullptr;
    std::vector<std::string> calls;

private:
    std::string savedPlatform_ = Platform::platformName();
};

TEST_F(ShareSystemTest, OnAndroidTheGameGoesToTheShareSheetThroughTheBridge) {
    OnAndroid();
    share->ShareGame();
    const std::string product = Platform::productName();
    // The order is part of the check. Objects are #1 the class, #2 the intent, #3 to #6 the unused
    // results of the four setters, #7 the activity and #8 the chooser, which is why the last line
    // starts #8 on #7.
    const std::vector<std::string> expected{
        "class android.content.Intent",
        "new #1",
        "static #1.ACTION_SEND",
        "#2.setAction('android.intent.ACTION_SEND')",
        "#2.setType('text/plain')",
        "static #1.EXTRA_SUBJECT",
        "#2.putExtra('android.intent.EXTRA_SUBJECT', '" + product + "')",
        "static #1.EXTRA_TEXT",
        "#2.putExtra('android.intent.EXTRA_TEXT', 'https://store.example/app?id=com.company.game')",
        "activity",
        "#1::createChooser(#2, '" + product + "')",
        "#7.startActivity(#8)",
    };
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(Platform::openedURLs().empty());
}

TEST_F(ShareSystemTest, OnAndroidAnEmptyBodyStillOpensTheChooser) {
    OnAndroid();
    share->ShareText("Kitchen", "");
    ASSERT_FALSE(calls.empty());
    // The ninth line is the body's putExtra. An empty body is still passed on and does not cut the
    // sequence short.
    EXPECT_EQ(calls[8], "#2.putExtra('android.intent.EXTRA_TEXT', '')");
    EXPECT_EQ(calls.back(), "#7.startActivity(#8)");
}

// A missing bridge must not send Android down the desktop path, so clipboard and mail both stay
// untouched.
TEST_F(ShareSystemTest, OnAndroidWithoutABridgeNothingHappens) {
    Platform::SetPlatformName("Android");
    share->ShareGame();
    EXPECT_TRUE(Platform::openedURLs().empty());
    EXPECT_EQ(Platform::clipboardText(), "");
}

TEST_F(ShareSystemTest, OnTheDesktopTheTextGoesToTheClipboardAndAMailDraft) {
    std::vector<std::string> bridgeCalls;
    // A bridge is installed on purpose although the platform is a desktop: the choice has to
    // follow the platform name, not the presence of a bridge.
    JavaBridge::Install(std::make_unique<RecordingJavaBridge>(bridgeCalls));
    share->ShareText("Fry with me", "https://store.example/app?id=com.company.game");
    EXPECT_EQ(Platform::clipboardText(), "https://store.example/app?id=com.company.game");
    ASSERT_EQ(Platform::openedURLs().size(), 1u);
    // Subject and body are percent-encoded, a blank as %20 and the link's ?, = and / as %3F, %3D
    // and %2F. Left raw, characters such as & could be taken for the mail link's own syntax.
    EXPECT_EQ(Platform::openedURLs().back(),
              "mailto:?subject=Fry%20with%20me&body=https%3A%2F%2Fstore.example%2Fapp%3Fid%3Dcom."
              "company.game");
    EXPECT_TRUE(bridgeCalls.empty()) << "Java is for Android only";
}

TEST_F(ShareSystemTest, ShareGameWithoutTheServiceSharesNothing) {
    // Destroying the object takes the fixture's own ShareSystem along, so share must not be used
    // from here on. The Tick carries out the removal, and a new component on another object does
    // the sharing.
    world().Destroy(*world().Find("Social"));
    Tick();
    ASSERT_EQ(SocialSystem::Instance(), nullptr);
    ShareSystem& orphan = world().CreateObject("Orphan").AddComponent<ShareSystem>();
    orphan.ShareGame();
    EXPECT_TRUE(Platform::openedURLs().empty());
    EXPECT_EQ(Platform::clipboardText(), "");
}

TEST_F(ShareSystemTest, MoreAppsAndThePrivacyPolicyOpenTheirPages) {
    GameObject& o = *world().Find("Social");
    o.GetComponent<MoreApps>()->OnClick();
    o.GetComponent<LoadOnStart>()->OpenPP();
    // The whole list is compared, which also shows that LoadOnStart opened nothing when it
    // started; its page waits for OpenPP.
    EXPECT_EQ(Platform::openedURLs(),
              (std::vector<std::string>{"https://store.example/dev?id=maker",
                                        "https://maker.example/privacy"}));
}

} // namespace
} // namespace fs
