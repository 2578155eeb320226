#pragma once

#include <vector>

class b2Contact;
class b2World;

namespace detail {

/// Touching pairs of something dynamic with something static or kinematic that the solver has just
/// held apart, and that move too slowly to pass through each other in a step, and every pair of two
/// dynamic bodies of which neither is continuous. They sit out its search for times of impact in
/// the rest of the step; a pair of two such bodies that lie apart, till the solver next brings it
/// up to date.
///
/// The solver looks for the time of impact of every pair in which something is awake and something
/// is static, kinematic or continuous, touching or not. A pair that touches a little deeper than it
/// likes stops the step there and is solved again on its own, each time after a look at every
/// contact in the world: at the bottom of a heap, which presses deeper the higher it is, that was
/// the largest single cost of it. That look passes over two dynamic bodies that are not
/// continuous, touching or apart, as the search itself does, but only once it has read both their
/// shapes and both their bodies, which in a heap of a thousand are seldom in the caches; a pair
/// that is held it passes over at a glance. So what the solver works out is the same to the last
/// bit. A pair with something static or kinematic that comes at speed or was apart when the step
/// began, and a continuous body against another dynamic one, are still looked at as before.
class HeldContacts {
public:
    /// Before the solver's step. Its pairs of two dynamic bodies that are apart are held once it
    /// has brought them up to date, at the first contact that it solves.
    void Begin(b2World& world);
    /// For the solver, once it has solved the contact.
    void Note(b2Contact& contact);
    /// After the step: gives the solver back the pairs that touch, which the game reads too.
    void Release();

private:
    /// Those of two dynamic bodies that are not continuous, and whose shapes are apart.
    void HoldApart(b2World& world);
    void Hold(b2Contact& contact);

    std::vector<b2Contact*> held_;
    b2World* unswept_ = nullptr;
};

}  // namespace detail
