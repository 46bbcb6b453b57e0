// Conversion of headline texts from files older than 1.10: escapes and percent codes.
#include "content/oldtext.h"

#include <gtest/gtest.h>

namespace tickora {
namespace {

TEST(ConvertOldTextTest, EscapesAndPercentCodes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Today is %W, %A %d\\nTime: %t %%",
         "Today is ${date.%A}, ${date.%B} ${date.%d}\r\nTime: ${date.%I:%M:%S %p} %"},
        {"%x", ""},
        {"%", "%"},
        {"\\q", "\\"},
        {"\\\\", "\\"},
        {"a\\", "a\\"},
        {"\\f\\t\\r|", "\f\t|"},
        {"%H%h%T%Y%a%c%g%l%m%s%w%y",
         "${date.%H}${date.%I}${date.%H:%M:%S %p}${date.%Y}${date.%m}${date.%d/%m/%y}"
         "${date.%c}${date.%c}${date.%M}${date.%S}${date.%w}${date.%y}"},
        // A percent sign right after a backslash or a percent sign is literal, also when that
        // character was the second half of a rewritten pair.
        {"\\\\%d", "\\%d"},
        {"%%%d", "%%d"},
        {"%%%", "%%"},
        {"\\%d", "\\d"},
        {"%d%d", "${date.%d}${date.%d}"},
        {"plain text", "plain text"},
        {"", ""},
    };
    for (const auto &[old, converted] : cases)
        EXPECT_EQ(ConvertOldText(old), converted) << old;
}

} // namespace
} // namespace tickora
