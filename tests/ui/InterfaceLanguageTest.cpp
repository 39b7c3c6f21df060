// The choice of the interface language from the system's settings and the
// user's preference, and what installing one changes.
#include "ui/app/InterfaceLanguage.h"

#include "base/Translate.h"
#include "support/BuiltContent.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using TEnv = std::map<std::string, QString>;

std::function<QString(const char*)> From(const TEnv& Env) {
    return [Env](const char* Name) {
        const auto Found = Env.find(Name);
        return Found == Env.end() ? QString() : Found->second;
    };
}

} // namespace

TEST(InterfaceLanguageTest, TheSystemsLanguageIsTakenWhenTranslated) {
    struct TCase {
        TEnv Env;
        const char* Expected;
    };
    const TCase Cases[] = {
        {{}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "ar_SA.UTF-8"}}, "ar"},
        {{{"LANG", "fr_FR@euro"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}}, ""}, // no translation: English
        {{{"LANGUAGE", "ur"}, {"LANG", "C"}}, "ur"},
        // A list: the first entry with a translation, unless English comes first.
        {{{"LANGUAGE", "de:tr:fr"}, {"LANG", "ar_EG.UTF-8"}}, "tr"},
        {{{"LANGUAGE", "en_GB:id"}, {"LANG", "id_ID.UTF-8"}}, ""},
        {{{"LANGUAGE", "de"}, {"LANG", "id_ID.UTF-8"}}, "id"},
        // LC_ALL outranks LC_MESSAGES, which outranks LANG.
        {{{"LC_MESSAGES", "tr_TR.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "tr"},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "tr_TR.UTF-8"}}, ""},
        {{{"LC_ALL", "id_ID"}, {"LANG", "fr_FR.UTF-8"}}, "id"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Expected);
        EXPECT_EQ(TInterfaceLanguage::FromEnvironment(From(C.Env)), QString(C.Expected));
    }
}

TEST(InterfaceLanguageTest, ThePreferenceOutranksTheSystem) {
    const TEnv Arabic = {{"LANG", "ar_SA.UTF-8"}};
    EXPECT_EQ(TInterfaceLanguage::Choose("", From(Arabic)), "ar");
    EXPECT_EQ(TInterfaceLanguage::Choose("fr", From(Arabic)), "fr");
    EXPECT_EQ(TInterfaceLanguage::Choose("en", From(Arabic)), "");
    // A code without a translation (set by hand) leaves the system's choice.
    EXPECT_EQ(TInterfaceLanguage::Choose("xx", From(Arabic)), "ar");
}

// Installed from the program folder: the windows' texts, the core's and the
// direction follow; removed, all is English and left to right again.
TEST(InterfaceLanguageTest, InstallingALanguageReachesTheCoreAndTheDirection) {
    TTempDir Folder;
    TInterfaceLanguage Language;
    EXPECT_FALSE(Language.Install("ar", QString::fromStdString(Folder.Path())))
        << "no translation file: stays English";
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);

    class TUpper : public QTranslator {
    public:
        QString translate(const char*, const char* Source, const char*, int) const override {
            return QString::fromUtf8(Source).toUpper();
        }
        bool isEmpty() const override { return false; }
    };
    Language.Use(std::make_unique<TUpper>(), "ur");
    EXPECT_EQ(TxTranslate("TPageBuilder", "Hadith Number: %1"), "HADITH NUMBER: %1");
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    Language.Remove();
    EXPECT_EQ(TxTranslate("TPageBuilder", "Hadith Number: %1"), "Hadith Number: %1");
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

// The build compiles every language into the program folder, where the
// program finds it beside itself.
TEST(InterfaceLanguageTest, EveryBuiltTranslationLoadsFromTheProgramFolder) {
    const QString Folder = QString::fromStdString(BuiltProgramFolder() + "translations");
    for (const QString& Code : TInterfaceLanguage::Translated()) {
        SCOPED_TRACE(Code.toStdString());
        TInterfaceLanguage Language;
        EXPECT_TRUE(Language.Install(Code, Folder));
        EXPECT_EQ(Language.Language(), Code);
        EXPECT_EQ(QApplication::layoutDirection(),
                  TInterfaceLanguage::RightToLeft(Code) ? Qt::RightToLeft : Qt::LeftToRight);
    }
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}
