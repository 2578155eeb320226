#pragma once

namespace gl {

/// Tells SDL what the next window and its context must offer.
void RequestAttributes();

/// Where no window has made a context, makes one that needs no display. Throws Error if it cannot.
void EnsureContext();

}  // namespace gl
