#include "model/check_texts.h"

namespace velkona {

namespace {
// The program is single-threaded: every calculation runs on the user-interface thread.
thread_local CheckTexts* deferred = nullptr;
}  // namespace

void CheckTexts::WriteTo(Model& m) const {
    for (const Writer& w : writers_) w(m);
}

TextDeferral::TextDeferral(CheckTexts& into) : previous_(deferred) { deferred = &into; }
TextDeferral::~TextDeferral() { deferred = previous_; }

CheckTexts* DeferredTexts() { return deferred; }

}  // namespace velkona
