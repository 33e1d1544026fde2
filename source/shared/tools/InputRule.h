#pragma once

#include <QString>

// What an edit's validator can tell the user: a paste or drop it refuses is refused with these
// words, not dropped without one. A validator of ours that refuses text implements it beside
// QValidator.
class TInputRule
{
public:
    virtual ~TInputRule() = default;
    // Why a text was not taken: which characters the edit holds.
    virtual QString refusal() const = 0;
};
