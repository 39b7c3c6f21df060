// Slots never let an exception into Qt's signal delivery: every connection to our own code (a
// lambda, a member, a Qt slot we override as close() reaches closeEvent) goes through Guarded(),
// which hands the exception to the one handler (ReportSoftwareError); Qt's own slots go bare.
//
//   connect(Browser, &TOrvWebBrowser::LinkClicked, this, Guarded([this](const QString& T) {...}));
//   connect(btnGo, &QPushButton::clicked, this, Guarded(this, &TfrmMain::btnGoClick));
#pragma once

#include "base/ErrorReport.h"

#include <utility>

namespace SlotGuardDetail {

template <class TCall> void Run(TCall&& Call) {
    try {
        Call();
    } catch (...) {
        ReportCurrentException();
    }
}

template <class TFunc, class TMember> struct TGuardedFunctor;

// The guarded functor takes exactly the parameters of the one it wraps, so
// Qt passes a signal's arguments to it as it would to the original.
template <class TFunc, class TClass, class TResult, class... TArgs>
struct TGuardedFunctor<TFunc, TResult (TClass::*)(TArgs...) const> {
    TFunc Func;
    void operator()(TArgs... Args) const {
        Run([&] { Func(std::forward<TArgs>(Args)...); });
    }
};

template <class TFunc, class TClass, class TResult, class... TArgs>
struct TGuardedFunctor<TFunc, TResult (TClass::*)(TArgs...)> {
    mutable TFunc Func;
    void operator()(TArgs... Args) const {
        Run([&] { Func(std::forward<TArgs>(Args)...); });
    }
};

template <class TObject, class TMember> struct TGuardedMember;

template <class TObject, class TClass, class TResult, class... TArgs>
struct TGuardedMember<TObject, TResult (TClass::*)(TArgs...)> {
    TObject* Object;
    TResult (TClass::*Member)(TArgs...);
    void operator()(TArgs... Args) const {
        Run([&] { (Object->*Member)(std::forward<TArgs>(Args)...); });
    }
};

template <class TObject, class TClass, class TResult, class... TArgs>
struct TGuardedMember<TObject, TResult (TClass::*)(TArgs...) const> {
    TObject* Object;
    TResult (TClass::*Member)(TArgs...) const;
    void operator()(TArgs... Args) const {
        Run([&] { (Object->*Member)(std::forward<TArgs>(Args)...); });
    }
};

} // namespace SlotGuardDetail

// A lambda (not a generic one) as a slot that cannot throw.
template <class TFunc> auto Guarded(TFunc Func) {
    return SlotGuardDetail::TGuardedFunctor<TFunc, decltype(&TFunc::operator())>{std::move(Func)};
}

// A member function of Object as a slot that cannot throw.
template <class TObject, class TMember> auto Guarded(TObject* Object, TMember Member) {
    return SlotGuardDetail::TGuardedMember<TObject, TMember>{Object, Member};
}
