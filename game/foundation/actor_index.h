#pragma once

/// The game's characters: the nine Verozeros, of whom the last three share a body, and the troll.
enum class ActorIndex {
    none = 0,
    dora = 1,
    zade = 2,  ///< Known to children as Dovo.
    vuro = 3,  ///< Known to children as Duvu.
    zivu = 4,
    zedor = 5,
    zevo = 6,
    zuru = 7,
    dizo = 8,
    zavo = 9,
    troll = 10,
};
