// The page's share sheet gets back what the desktop's share put in its mail draft: the
// draft is made here as ShareSystem makes it, so a fault on either side of the escaping shows.
#include "engine/web/ShareDraft.h"
#include "social/LinkEscape.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

struct DraftCase {
    const char* name;
    const char* subject;
    const char* body;
};

class ShareDraftRoundTrip : public ::testing::TestWithParam<DraftCase> {};

TEST_P(ShareDraftRoundTrip, GivesBackTheSubjectAndBody) {
    const DraftCase& c = GetParam();
    const std::string url =
        "mailto:?subject=" + EscapeForLink(c.subject) + "&body=" + EscapeForLink(c.body);
    ShareDraft draft;
    ASSERT_TRUE(ParseShareDraft(url, draft)) << url;
    EXPECT_EQ(draft.subject, c.subject);
    EXPECT_EQ(draft.body, c.body);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShareDraftRoundTrip,
    ::testing::Values(
        DraftCase{"Link", "Frying Station",
                  "https://play.google.com/store/apps/details?id=org.fryingstation.game"},
        DraftCase{"SignsOfLinksAndForms", "a+b & c=d", "100% done? #1 & 2+2=4"},
        DraftCase{"Utf8AndLines", "炸鍋站", "Мой счёт: 1470\nمحطة القلي"},
        DraftCase{"Empty", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ShareDraft, OtherAddressesAreNoDraft) {
    ShareDraft draft;
    for (const char* url :
         {"mailto:chef@example.org?subject=Hi", "https://example.org/?body=x", "mailto:"})
        EXPECT_FALSE(ParseShareDraft(url, draft)) << url;
}

TEST(ShareDraft, ABrokenEscapeStaysAsWritten) {
    ShareDraft draft;
    ASSERT_TRUE(ParseShareDraft("mailto:?body=50%&subject=%4", draft));
    EXPECT_EQ(draft.body, "50%");
    EXPECT_EQ(draft.subject, "%4");
}

} // namespace
} // namespace fs
