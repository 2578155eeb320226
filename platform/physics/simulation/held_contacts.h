#pragma once

#include <vector>

class b2Contact;

namespace detail {

/// Touching pairs of something dynamic with something static or kinematic that the solver has just
/// held apart, and that move too slowly to pass through each other in a step. They sit out its
/// search for times of impact in the rest of the step.
///
/// The solver looks for the time of impact of every pair in which something is awake and something
/// is static, kinematic or continuous, touching or not. A pair that touches a little deeper than it
/// likes stops the step there and is solved again on its own, each time after a look at every
/// contact in the world: at the bottom of a heap, which presses deeper the higher it is, that was
/// the largest single cost of it. What comes at speed, was apart when the step began or is
/// continuous against another dynamic body is still looked at as before.
class HeldContacts {
public:
    /// For the solver, once it has solved the contact.
    void Note(b2Contact& contact);
    /// After the step: gives the solver its pairs back as they were.
    void Release();

private:
    std::vector<b2Contact*> held_;
};

}  // namespace detail
