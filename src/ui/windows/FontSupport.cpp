/*
 * Connects the font names the program asks for to what Qt can draw here, by registering the
 * substitute table and listing the installed families.
 */
#include "ui/windows/FontSupport.h"

#include "windows/ReqFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void InstallFontSubstitutes() {
    // The static flag makes every call after the first return at once.
    static bool Installed = false;
    if (Installed)
        return;
    Installed = true;
    for (const TFontSubstitute& S : FontSubstitutes())
        QFont::insertSubstitution(QString::fromStdString(S.Family),
                                  QString::fromStdString(S.Substitute));
}

TStringList InstalledFontFamilies() {
    TStringList Families;
    for (const QString& Family : QFontDatabase::families())
        Families.push_back(Family.toStdString());
    return Families;
}
