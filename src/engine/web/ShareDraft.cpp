/*
 * Recognises a mail link without addressee and pulls its subject and body out. ParseShareDraft
 * splits the fields at "&" before Unescaped decodes them, so an escaped "%26" inside a value does
 * not end the field.
 */
#include "engine/web/ShareDraft.h"

#include <algorithm>

namespace fs {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" is the byte XX, "+" a blank (as forms write it); anything else stands for itself.
std::string Unescaped(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both digits must exist and be hexadecimal: "%41" becomes "A", while "%4" or "%zz" stays
        // as written.
        const int hi = s[i] == '%' && i + 2 < s.size() ? HexDigit(s[i + 1]) : -1;
        const int lo = hi >= 0 ? HexDigit(s[i + 2]) : -1;
        if (lo >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += s[i] == '+' ? ' ' : s[i];
        }
    }
    return out;
}
} // namespace

bool ParseShareDraft(const std::string& url, ShareDraft& draft) {
    const std::string start = "mailto:?";
    if (url.rfind(start, 0) != 0) return false;
    draft = {};
    std::size_t at = start.size();
    while (at <= url.size()) {
        const std::size_t end = std::min(url.find('&', at), url.size());
        const std::string field = url.substr(at, end - at);
        if (field.rfind("subject=", 0) == 0) draft.subject = Unescaped(field.substr(8));
        if (field.rfind("body=", 0) == 0) draft.body = Unescaped(field.substr(5));
        // For the last field end is the url's size, so this steps past it and ends the loop.
        at = end + 1;
    }
    return true;
}

} // namespace fs
