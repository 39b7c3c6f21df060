// A shell for tests: records every message and answers from a queue.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Shell.h"

// One recorded ShowMessage call; it has no field for the ColouredHeading argument, so tests cannot
// check that.
struct TRecordedMessage {
    uint8_t Kind;
    int Height;
    std::string Heading;
    std::string Text;
    uint16_t Buttons;
};

class TFakeShell : public TShell {
public:
    // Construction installs this object as the program's shell and destruction clears it, so the
    // fake serves exactly the scope of the test that declares it.
    TFakeShell() { SetShell(this); }
    ~TFakeShell() override { SetShell(nullptr); }

    int ShowMessage(uint8_t Kind, int Height, bool ColouredHeading, const std::string& Heading,
                    const std::string& Text, uint16_t Buttons) override;
    // Each override here only records its argument or counts the call; Pause records the delay
    // instead of waiting, so nothing is shown and nothing blocks.
    void SetLoadCaption(const std::string& Text) override { Captions.push_back(Text); }
    void SetProgressMax(int Value) override { ProgressMax = Value; }
    void SetProgressPos(int Value) override { ProgressPositions.push_back(Value); }
    void ProcessEvents() override { ++EventRuns; }
    void Pause(int Milliseconds) override { Pauses.push_back(Milliseconds); }
    void SetVerifyStatus(const std::string& Text) override { VerifyStatus.push_back(Text); }
    void Terminate() override { ++TerminateRequests; }
    void ShowPlainMessage(const std::string& Text) override { PlainMessages.push_back(Text); }
    bool HasInitWindow() const override { return InitWindowExists; }

    std::deque<int> Answers; // next answers; mrOk (or mrYes for questions) when empty
    std::vector<TRecordedMessage> Messages;
    std::vector<std::string> Captions;
    std::vector<int> ProgressPositions;
    std::vector<int> Pauses;
    std::vector<std::string> VerifyStatus;
    std::vector<std::string> PlainMessages;
    // Returned by HasInitWindow; set it false to exercise paths that run with no initial window.
    bool InitWindowExists = true;
    // Last value given to SetProgressMax; the counters below count ProcessEvents and Terminate
    // calls.
    int ProgressMax = 0;
    int EventRuns = 0;
    int TerminateRequests = 0;
};
