// The verse index of the running program and the report on it: starts the
// background build once the program is up, shows the report of a verse
// (from a link under a verse table or from the Tools menu), and puts the
// full report in place once the index is ready.
#pragma once

#include "scripture/ChapterTable.h"
#include "search/VerseIndex.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class TfrmSearchReportDlg;
class TfrmVersePickDlg;

class TVerseQuotes : public QObject {
    Q_OBJECT
public:
    explicit TVerseQuotes(QWidget* Parent = nullptr);
    ~TVerseQuotes() override;

    std::function<void(const std::string&)> OpenCollectionLink;
    std::function<void(uint8_t)> SetBusyState;

    // Starts the index over the installed collections unless it is of them
    // already. Returns at once.
    void StartIndex();
    // The report of the verses a "QREFS_" link names; a link that names none
    // does nothing.
    void ShowReportOfLink(const std::string& Link);
    void ShowReport(const TVerseRange& Range);
    // Asks for a chapter and verse, then shows their report.
    void PickAndShowReport();

    TVerseIndexBuilder& Builder() { return FBuilder; }
    std::unique_ptr<TfrmSearchReportDlg> Report;
    std::unique_ptr<TfrmVersePickDlg> Picker;

private:
    void IndexReady();

    TVerseIndexBuilder FBuilder;
    TVerseRange FShown;
    bool FWaiting = false; // the report shown waits for the index
};
