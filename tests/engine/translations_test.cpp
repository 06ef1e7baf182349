/*
 * Looks terms up in the content's texts, switches the language and reopens the store, then runs
 * the content check over a small folder of its own. The second test points the content path at
 * that folder before asking for problems, so the terms it reads afterwards are its own two files'.
 */
#include "engine/text/translations.h"

#include <gmock/gmock.h>

#include "engine/content/problems.h"
#include "engine/core/paths.h"
#include "engine/store/files.h"
#include "engine/store/store.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using TranslationsTest = EngineTest;

TEST_F(TranslationsTest, KeepsTheChosenLanguageBetweenRuns) {
    EXPECT_EQ(Translations::Get("back"), "Back");
    EXPECT_EQ(Translations::Get("no such term"), "");
    EXPECT_EQ(Translations::GetOrTerm("no such term"), "no such term");

    // The unknown name comes second and must leave Chinese chosen, both now and after the store is
    // opened again.
    for (const char* language : {"zh", "Elvish"}) Translations::SetLanguage(language);
    Store::Open(dataFolder);
    EXPECT_EQ(Translations::Get("back"), "返回");

    Store::SetString("language", "xx");
    EXPECT_EQ(Translations::Language(), "English");
}

TEST_F(TranslationsTest, TheContentCheckFindsDoubledAndUntranslatedTerms) {
    const std::filesystem::path content = dataFolder / "content";
    std::filesystem::create_directories(content / "text");
    std::filesystem::copy(Paths::content / "settings.json", content);
    ReplaceFile(content / "text/a.json", R"({"Gold": {"zh": "金币"}, "half": {"en": "Half"}})");
    ReplaceFile(content / "text/b.json", R"({"Gold": {"zh": "黄金"}})");
    Paths::content = content;

    EXPECT_THAT(Problems::FindAll(), testing::IsSupersetOf({testing::HasSubstr("\"half\" has no \"zh\" text"),
                                                            testing::HasSubstr("\"Gold\" is already in text/a.json")}));
    // A known term without English text reads as its own name, whereas Get answers an unknown term
    // with an empty string.
    EXPECT_EQ(Translations::Get("Gold"), "Gold");
    TakeErrors();
}

}  // namespace
