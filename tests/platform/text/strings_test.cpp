/*
 * Feeds short literals to the stateless text helpers and compares whole results. The cases lean on
 * what is easily broken: characters of two UTF-16 units, malformed bytes, empty parts, numbers
 * just out of range, and addresses whose host is easily misread. Each test stands alone, with no
 * fixture and no shared state.
 */
#include "platform/text/strings.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/text/unicode.h"
#include "platform/text/url.h"

using testing::ElementsAre;
using testing::Pair;

TEST(Unicode, CountsInUtf16UnitsAndNeverCutsACharacter) {
    // In UTF-16 units "b" is at 0, "å" at 1, the face at 2 and 3, and "t" at 4.
    const std::string text = "bå😀t";
    EXPECT_EQ(Unicode::Length(text), 5);
    // Index 3 is the second half of the face, and the whole character comes back.
    EXPECT_EQ(Unicode::At(text, 3), U'😀');
    EXPECT_THROW(Unicode::At(text, 5), ArgumentError);
    EXPECT_EQ(Unicode::IndexOf(text, "t"), 4);
    EXPECT_EQ(Unicode::IndexOf(text, "b", 1), -1);
    EXPECT_EQ(Unicode::LastIndexOf("åaå", "å"), 2);
    // Three units would end inside the face, so it is left out rather than halved.
    EXPECT_EQ(Unicode::Substring(text, 0, 3), "bå");
    EXPECT_EQ(Unicode::Substring(text, 2), "😀t");
    // A start beyond the end gives an empty text, where At throws.
    EXPECT_EQ(Unicode::Substring(text, 9, 2), "");
    EXPECT_EQ(Unicode::SumOfUnits(text), 'b' + 0xE5 + 0xD83D + 0xDE00 + 't');
    EXPECT_EQ(Unicode::FromUtf16(Unicode::ToUtf16(text)), text);
}

TEST(Unicode, ReplacesWhatIsMalformed) {
    // One unfinished sequence becomes one replacement. In the next case neither byte can begin or
    // continue a valid character, so each gets its own.
    EXPECT_EQ(Unicode::Decode("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(Unicode::Decode("\xC0\xAFz"), U"\uFFFD\uFFFDz");
    // The leading byte order mark is dropped, not decoded into a character.
    EXPECT_EQ(Unicode::FromBytes("\xEF\xBB\xBFø\xFF"), "ø\uFFFD");
    // Where the bytes were malformed, and not where they held U+FFFD.
    EXPECT_EQ(Unicode::FromBytes("\xEF\xBB\xBF\xC0\xAF\uFFFD\xE2\x82", U'?'), "??\uFFFD??");
    EXPECT_EQ(Unicode::FromUtf16(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

TEST(Unicode, KnowsLettersBeyondAscii) {
    // The upper case of "ß" would be two letters, so it stays as it is.
    EXPECT_EQ(Unicode::ToUpper("blåbær große"), "BLÅBÆR GROßE");
    EXPECT_EQ(Unicode::ToLower("ÉØI"), "éøi");
    EXPECT_TRUE(Unicode::IsLetter(U'あ') && Unicode::IsUpper(U'Ø') && Unicode::IsNumber(U'½'));
    EXPECT_TRUE(Unicode::IsPunctuation(U'«') && Unicode::IsSpaceSeparator(U'\u00A0'));
    EXPECT_FALSE(Unicode::IsLetter(U'😀') || Unicode::IsPunctuation(U'+') ||
                 Unicode::IsDigit(U'½'));
    EXPECT_EQ(Unicode::Composed("a\u030A"), "å");
    EXPECT_EQ(Unicode::Decomposed("å"), "a\u030A");
}

TEST(Strings, TrimsSplitsAndReplaces) {
    EXPECT_EQ(Strings::Trim("\u00A0 på tur\r\n"), "på tur");
    EXPECT_EQ(Strings::Trim("«à»", U"«»"), "à");
    // The two separators at the end enclose one empty part and leave another behind them.
    EXPECT_THAT(Strings::Split("a--b----", "--"), ElementsAre("a", "b", "", ""));
    EXPECT_THAT(Strings::SplitAtAny("aøb,,c", U",ø", Strings::EmptyParts::Drop),
                ElementsAre("a", "b", "c"));
    // "\r\n" is one break, and a break at the very end opens no further line.
    EXPECT_THAT(Strings::Lines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(Strings::Lines(""), ElementsAre());
    // What was put in is not searched again, or this would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
    // The argument "{1}" is not filled in its turn, doubled braces become single ones, and a
    // placeholder without an argument stays.
    EXPECT_EQ(Strings::Fill("{1} {0} {{0}} {2} {x} {", {"{1}", "b"}), "b {1} {0} {2} {x} {");
}

TEST(Strings, PrintableEscapesWhatATerminalWouldActOnAndCutsWhatIsLong) {
    const std::string longName(1 << 20, 'k');
    // The limit counts characters of the source: an escape of six counts as one, and a text of
    // just the limit is not cut.
    for (const auto& [text, longest, printable] : {
             std::tuple<std::string, std::size_t, std::string>{"på tur 😀", SIZE_MAX, "på tur 😀"},
             {"a\nb\tc\r", SIZE_MAX, "a\\nb\\tc\\r"},
             {"\x1b[2J\x7f", SIZE_MAX, "\\u001b[2J\\u007f"},
             {"a\u2028b\u2029", SIZE_MAX, "a\\u2028b\\u2029"},
             // Format characters: a right-to-left override, an isolate, a zero width space, a
             // byte order mark and a soft hyphen.
             {"key\u202Egnp.exe", SIZE_MAX, "key\\u202egnp.exe"},
             {"\u2067x\u200By\uFEFF\u00AD", SIZE_MAX, "\\u2067x\\u200by\\ufeff\\u00ad"},
             {"a\xC3", SIZE_MAX, "a\uFFFD"},
             {longName, 5, "kkkkk… (1048576 characters in all)"},
             {"blåbær", 6, "blåbær"},
             {"blåbær\u202E", 3, "blå… (7 characters in all)"},
             {"\u202Eabc", 2, "\\u202ea… (4 characters in all)"},
         }) {
        // One case is a megabyte long, so a failure shows its beginning alone.
        EXPECT_EQ(Strings::Printable(text, longest), printable) << text.substr(0, 20);
    }
}

TEST(Strings, Compares) {
    EXPECT_TRUE(Strings::EqualsIgnoringCase("Åse", "åSE"));
    EXPECT_FALSE(Strings::EqualsIgnoringCase("Åse", "åsen"));
    // By code "Z" (0x5A) comes before "a" (0x61); without case it comes after.
    EXPECT_LT(Strings::CompareOrdinal("Z", "a"), 0);
    EXPECT_GT(Strings::CompareIgnoringCase("Z", "a"), 0);
}

TEST(Strings, ReadsOnlyWholeNumbersInRange) {
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    // The last of these is one more than the largest 32-bit int.
    for (auto bad : {"", "+", "+-1", "1x", "1.0", "2147483648"}) {
        EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
    }
    // This is 2^53 + 1 negated, which a double cannot hold, so a detour through one would show.
    EXPECT_EQ(Strings::ParseInt64("-9007199254740993"), -9007199254740993);
    EXPECT_EQ(Strings::ParseFloat("2.5"), 2.5f);
    for (auto bad : {"2,5", "nan", "inf", "1e99"}) EXPECT_FALSE(Strings::ParseFloat(bad)) << bad;
    EXPECT_EQ(Strings::FromNumber(1.f) + " " + Strings::FromNumber(0.1f), "1 0.1");
}

TEST(Url, EscapesInBothStyles) {
    // Escape writes a space as "+" and its hex digits small; EscapeData writes "%20" and capitals,
    // and escapes brackets and stars too.
    EXPECT_EQ(Url::Escape("Ø a+b'(*)~&"), "%c3%98+a%2bb%27(*)~%26");
    EXPECT_EQ(Url::EscapeData("Ø a+b(*)~"), "%C3%98%20a%2Bb%28%2A%29~");
    // An escape without two hex digits is kept as text.
    EXPECT_EQ(Url::Unescape("%c3%98+%2B%zz%-1%4"), "Ø +%zz%-1%4");
    // A part splits at its first "=", empty parts vanish, and a repeated key keeps both values in
    // order.
    EXPECT_THAT(Url::ParseQuery("?a=1=2&&b&a=%26"),
                ElementsAre(Pair("a", "1=2"), Pair("b", ""), Pair("a", "&")));
    EXPECT_EQ(Url::BuildQuery({{"a b", "&"}, {"c", ""}}), "a+b=%26&c=");
}

TEST(Url, FindsTheRealHost) {
    // What stands before the "@" is user information and not the host. The path stays escaped,
    // while Parameter unescapes.
    const auto url = Url::Parse("HTTPS://good.example@Evil.example:8443/a%20b?x=1+2#y?z");
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->isWeb());
    EXPECT_EQ(url->host, "evil.example");
    EXPECT_EQ(url->port, 8443);
    EXPECT_EQ(url->path, "/a%20b");
    EXPECT_EQ(url->Parameter("x"), "1 2");
    EXPECT_EQ(url->fragment, "y?z");
    EXPECT_EQ(Url::Parse("http://[::1]")->host, "[::1]");
    // Without a host it still parses, but does not count as web.
    EXPECT_FALSE(Url::Parse("http:///path")->isWeb());
    // Among these are a port above 65535, a backslash before the "@" and a line break.
    for (auto bad : {"", "/a:b", "-x:y", "http://a:99999", "http://a\\@b", "http://a/\n"}) {
        EXPECT_FALSE(Url::Parse(bad)) << bad;
    }
}
