// The language of the windows: chosen from the system's settings or the
// user's preference, and installed as Qt translators (the program's own texts
// and Qt's dialogs) plus the core's translation hook.
#pragma once

#include "ui/controls/MirroredPlacement.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

class TInterfaceLanguage {
public:
    // The languages the program has a translation for, as two-letter codes.
    static const QStringList& Translated();
    // Whether the language is written right to left.
    static bool RightToLeft(const QString& Language);
    // The language the system asks for: LANGUAGE (a list, first usable
    // entry wins), then LC_ALL, LC_MESSAGES and LANG. Empty for English, or
    // when none of them names a language with a translation.
    static QString FromEnvironment(const std::function<QString(const char*)>& Env);
    // The system's choice, or Preferred when it names a translated language
    // ("en" forces English); empty for English.
    static QString Choose(const QString& Preferred, const std::function<QString(const char*)>& Env);

    ~TInterfaceLanguage();
    // Installs the program's translation for Language from Folder, Qt's own
    // and the core hook, and sets the layout direction. Empty or "en": the
    // program's own English, left to right. False when the program's
    // translation file is missing (the windows then stay in English).
    bool Install(const QString& Language, const QString& Folder);
    // Installs Translator as the program's translation of Language (with Qt's
    // own for that language when there is one), the core hook and the layout
    // direction; tests give their own translator here.
    void Use(std::unique_ptr<QTranslator> Translator, const QString& Language);
    // Back to English, left to right.
    void Remove();
    const QString& Language() const { return FLanguage; }

private:
    std::unique_ptr<QTranslator> FProgram;
    std::unique_ptr<QTranslator> FQt;
    std::unique_ptr<TMirroredPlacement> FMirror;
    QString FLanguage;
};
