// The desktop shares by a mail draft with no addressee ("mailto:?subject=..&body=..", its
// fields escaped as links escape them); the page hands the same subject and body to the
// browser's share sheet. Pure text work, so the desktop's tests check it too.
//
//   ShareDraft d;
//   if (ParseShareDraft("mailto:?subject=Hi&body=A%20b", d)) share(d.subject, d.body);
#pragma once

#include <string>

namespace fs {

struct ShareDraft {
    std::string subject;
    std::string body;
};

// False for any other address (one with an addressee, a web page).
bool ParseShareDraft(const std::string& url, ShareDraft& draft);

} // namespace fs
