/*
 * Reads and rewrites the outermost svg tag as plain text, without an XML parser. Both public
 * functions cut that tag out from its "<svg" up to, but not including, its '>', and look
 * attributes up by name in the copy. One derives an aspect from them; the other settles a view box
 * first, then replaces the sizing attributes and splices the tag back between the untouched text
 * on either side. Nothing is kept between calls, and failure comes back as 0 or an empty string.
 */
#include "engine/sdl/SvgTag.h"

#include <cstdio>
#include <cstdlib>

namespace fs {

namespace {
// Where the attribute's value starts and how long it is in a tag; npos when absent. The
// name must follow white space, so " width" is not found in "stroke-width".
std::size_t FindAttribute(const std::string& tag, const std::string& name, std::size_t& length) {
    for (std::size_t at = tag.find(name + "=\""); at != std::string::npos;
         at = tag.find(name + "=\"", at + 1)) {
        const char before = at > 0 ? tag[at - 1] : '<';
        // A match at the very start of the tag fails here too, so a found name has a character
        // before it, which Remove counts on.
        if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
        const std::size_t start = at + name.size() + 2;
        const std::size_t end = tag.find('"', start);
        if (end == std::string::npos) return std::string::npos;
        length = end - start;
        return start;
    }
    return std::string::npos;
}

// A plain number of pixels ("300", "300px"), else 0.
float Pixels(const std::string& value) {
    char* rest = nullptr;
    const float v = std::strtof(value.c_str(), &rest);
    const std::string unit = rest ? rest : "";
    // "50%" and "2em" leave a unit other than px and give 0, as do empty, zero and negative
    // values.
    return (unit.empty() || unit == "px") && v > 0 ? v : 0;
}

// The attribute's value, or empty when the tag has none.
std::string ValueOf(const std::string& tag, const std::string& name, bool& present) {
    std::size_t length = 0;
    const std::size_t at = FindAttribute(tag, name, length);
    present = at != std::string::npos;
    return present ? tag.substr(at, length) : "";
}

// Where the outermost <svg ...> tag opens, and where its '>' is; npos when there is none.
bool FindOuterTag(const std::string& svg, std::size_t& open, std::size_t& close) {
    open = svg.find("<svg");
    close = open == std::string::npos ? open : svg.find('>', open);
    return close != std::string::npos;
}

void Remove(std::string& tag, const std::string& name) {
    std::size_t length = 0;
    const std::size_t start = FindAttribute(tag, name, length);
    if (start == std::string::npos) return;
    // The 3 is that space plus the =" after the name. In <svg width="300"> the value starts at 12,
    // so from is 12 - 5 - 3 = 4, and 12 characters go, closing quote included.
    const std::size_t from = start - name.size() - 3; // the space before the name
    tag.erase(from, start + length + 1 - from);
}
} // namespace

float SvgAspect(const std::string& svg) {
    std::size_t open = 0, close = 0;
    if (!FindOuterTag(svg, open, close)) return 0;
    const std::string tag = svg.substr(open, close - open);
    bool hasWidth = false, hasHeight = false, hasBox = false;
    const std::string width = ValueOf(tag, "width", hasWidth);
    const std::string height = ValueOf(tag, "height", hasHeight);
    const float w = Pixels(width), h = Pixels(height);
    if (w > 0 && h > 0) return w / h;
    if (hasWidth || hasHeight) return 0; // in other units: the rasteriser's own guess
    const std::string box = ValueOf(tag, "viewBox", hasBox);
    float x = 0, y = 0, bw = 0, bh = 0;
    if (!hasBox || std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &bw, &bh) != 4 || bw <= 0 ||
        bh <= 0)
        return 0;
    return bw / bh;
}

std::string StretchedSvg(const std::string& svg, int width, int height, const SvgPart& part) {
    std::size_t open = 0, close = 0;
    if (!FindOuterTag(svg, open, close) || width <= 0 || height <= 0) return "";
    std::string tag = svg.substr(open, close - open);
    std::size_t length = 0;
    std::string box;
    if (const std::size_t at = FindAttribute(tag, "viewBox", length); at != std::string::npos) {
        box = tag.substr(at, length);
    } else {
        std::size_t wl = 0, hl = 0;
        const std::size_t wa = FindAttribute(tag, "width", wl);
        const std::size_t ha = FindAttribute(tag, "height", hl);
        const float w = wa == std::string::npos ? 0 : Pixels(tag.substr(wa, wl));
        const float h = ha == std::string::npos ? 0 : Pixels(tag.substr(ha, hl));
        // Past this check both attributes were found, so wa and ha are valid positions for the
        // substr calls below.
        if (w <= 0 || h <= 0) return "";
        // View box numbers carry no unit, so "300px" becomes "300"; the digits stay as written.
        const auto number = [](std::string v) {
            if (v.size() > 2 && v.compare(v.size() - 2, 2, "px") == 0) v.resize(v.size() - 2);
            return v;
        };
        box = "0 0 " + number(tag.substr(wa, wl)) + " " + number(tag.substr(ha, hl));
    }
    if (!part.whole()) {
        float x = 0, y = 0, w = 0, h = 0;
        // The sscanf format accepts white space between numbers but not commas.
        for (char& c : box)
            if (c == ',') c = ' ';
        if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0)
            return "";
        char cut[128];
        // With box "0 0 300 250", left 0.5 and the other edges whole, this gives "150 0 150 250".
        // Nine significant digits are enough to preserve a float.
        std::snprintf(cut, sizeof cut, "%.9g %.9g %.9g %.9g", x + part.left * w, y + part.top * h,
                      (part.right - part.left) * w, (part.bottom - part.top) * h);
        box = cut;
    }
    // The old attributes must go before new ones are added, since a repeated attribute is
    // malformed XML. The box was copied out above, so removing viewBox loses nothing.
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"})
        Remove(tag, name);
    // In a tag ending "/>" the slash is taken off and put back, so the new attributes land before
    // it.
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.pop_back();
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" viewBox=\"" + box + "\" preserveAspectRatio=\"none\"";
    if (selfClosing) tag += '/';
    return svg.substr(0, open) + tag + svg.substr(close);
}

} // namespace fs
