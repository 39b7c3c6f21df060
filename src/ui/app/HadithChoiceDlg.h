// The small window that asks which hadith a typed reference means when
// several hadiths of the Active View carry it.
#pragma once

#include "reader/HadithFinder.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QListWidget;

class THadithChoiceDlg : public QDialog {
    Q_OBJECT
public:
    THadithChoiceDlg(QWidget* Parent, const std::string& Typed,
                     const std::vector<THadithMatch>& Matches);

    // The line a match is listed by.
    static QString MatchText(const THadithMatch& Match);
    // The hadith of the selected line; nothing when none is selected.
    std::optional<int> Chosen() const;

    QListWidget* lbxHadiths = nullptr;

private:
    std::vector<THadithMatch> FMatches;
};

// Shows the window modally: the chosen hadith, or nothing when cancelled.
std::optional<int> ChooseHadith(QWidget* Parent, const std::string& Typed,
                                const std::vector<THadithMatch>& Matches);
