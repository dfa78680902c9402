// String's UTF-8 out: a character beyond U+FFFF (a surrogate pair) is one 4-byte sequence,
// and a surrogate without its partner is U+FFFD, so the bytes are always valid UTF-8.
#include <gtest/gtest.h>
#include <string>
#include "Headless.h"

TEST(Utf8, SurrogatePairsAreOneCharacterAndLoneHalvesAreReplaced) {
    struct Case {
        std::u16string units;
        std::string bytes;
    };
    const Case cases[] = {
        {u"plain", "plain"},
        {u"caf\u00E9 \u2713", "caf\xC3\xA9 \xE2\x9C\x93"},
        {u"\U0001F3B5", "\xF0\x9F\x8E\xB5"},
        {u"a\U00010000z", "a\xF0\x90\x80\x80z"},
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {u"\xD83C" u"a", "\xEF\xBF\xBD" "a"},                     // high without low
        {u"a\xDFB5" u"b", "a\xEF\xBF\xBD" "b"},                   // low alone
        {u"end\xD83C", "end\xEF\xBF\xBD"},                        // high at the end
        {u"\xDFB5\xD83C", "\xEF\xBF\xBD\xEF\xBF\xBD"},            // low before high is no pair
        {u"\xD83C\xD83C\xDFB5", "\xEF\xBF\xBD\xF0\x9F\x8E\xB5"},  // a high, then a whole pair
        {u"\uFFFF", "\xEF\xBF\xBF"},
    };
    for (const Case& c : cases) {
        const String s(c.units.data(), (int)c.units.size());
        EXPECT_EQ(s.ToUtf8(), c.bytes) << c.bytes;
        // Valid UTF-8: read back and written again, the bytes stay the same.
        EXPECT_EQ(I_DecodeUtf8(c.bytes).ToUtf8(), c.bytes) << c.bytes;
    }
}
