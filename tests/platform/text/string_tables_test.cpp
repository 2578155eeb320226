/*
 * Fills three tables under one name and follows single keys through them as the locale changes,
 * both by direct lookup and through a listener that reads a standing string again.
 */
#include "platform/text/string_tables.h"

#include "tests/harness/app_test.h"

using StringTablesTest = AppTest;

TEST_F(StringTablesTest, FallsBackToTheLanguageAndThenToEnglish) {
    StringTables::Add("Test", "en", {{"hello", "Hello {0}"}, {"bus", "bus"}, {"ok", "OK"}});
    StringTables::Add("Test", "pt", {{"hello", "Olá {0}"}, {"bus", "autocarro"}});
    StringTables::Add("Test", "pt-BR", {{"bus", "ônibus"}});
    const LocalizedString greeting{"Test", "hello", {"Ana"}};
    std::vector<std::string> shown{greeting.text()};
    StringTables::onLocaleChanged.Subscribe(AppLifetime(),
                                            [&] { shown.push_back(greeting.text()); });

    StringTables::SetLocale("pt-BR");
    // A repeated locale and a refused one notify nobody, so the listener adds a single greeting.
    // The regional table lacks that key and "pt" supplies it, while "ok" falls through to "en".
    StringTables::SetLocale("pt-BR");
    EXPECT_THROW(StringTables::SetLocale("xx"), ArgumentError);

    EXPECT_THAT(shown, testing::ElementsAre("Hello Ana", "Olá Ana"));
    EXPECT_EQ(StringTables::Get("Test", "bus"), "ônibus");
    EXPECT_EQ(StringTables::Get("Test", "ok"), "OK");
    EXPECT_FALSE(StringTables::Find("Test", "absent"));
    EXPECT_THAT(StringTables::Get("Other", "ok"), testing::StartsWith("No translation found"));
}
