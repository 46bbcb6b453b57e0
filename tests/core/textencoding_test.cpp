// Stored text shown as UTF-8: valid UTF-8 stays as it is, anything else reads as Windows-1252.
#include "core/textencoding.h"

#include <gtest/gtest.h>

namespace tickora {
namespace {

TEST(TextEncoding, DisplayTextKeepsUtf8AndReadsTheRestAsWindows1252)
{
    struct Case {
        const char *what;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"ascii", "News", "News"},
        {"utf-8 kept", "caf\xc3\xa9", "caf\xc3\xa9"},
        {"latin half", "caf\xe9", "caf\xc3\xa9"},
        {"euro and quotes", "\x80\x93\x94", "\xe2\x82\xac\xe2\x80\x9c\xe2\x80\x9d"},
        {"hole maps to its C1 control", "\x81", "\xc2\x81"},
        {"overlong form is no utf-8", "\xc0\xaf", "\xc3\x80\xc2\xaf"},
        {"surrogate is no utf-8", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac"},
        {"cut sequence is no utf-8", "a\xe2\x82", "a\xc3\xa2\xe2\x80\x9a"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DisplayText(c.bytes), c.shown) << c.what;
}

} // namespace
} // namespace tickora
