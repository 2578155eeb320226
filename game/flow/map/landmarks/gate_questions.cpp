/*
 * Picks the wording of the gate's question and its ordinals for a language. The texts are string
 * literals, so the views in the returned struct stay valid however long it is kept.
 */
#include "game/flow/map/landmarks/gate_questions.h"

GateQuestions GateQuestions::Of(Language language) {
    switch (language) {
        case Language::Norwegian:
            // An ordinal's index is the word's position counted from zero, so index 2 asks "Trykk
            // på det tredje ordet". Removing an entry would shift the later ones onto the wrong
            // words; entries may only be added at the end.
            return {"Trykk på det {} ordet",
                    {"første", "andre", "tredje", "fjerde", "femte", "", "syvende", "åttende",
                     "niende", "", "ellevte"}};
        case Language::Swedish:
            return {"Tryck på det {} ordet",
                    {"första", "andra", "tredje", "fjärde", "femte", "", "sjunde", "åttonde",
                     "nionde", "tionde", "elfte", "tolfte"}};
        case Language::LatAm_Spanish:
            return {"Toca la {} palabra",
                    {"primera", "segunda", "tercera", "cuarta", "quinta", "sexta", "séptima",
                     "octava", "novena"}};
        case Language::Canadian_French:
            // Kept apart from French, whose list stops at the seventh word while this one goes on
            // to the ninth.
            return {"Touchez le {} mot",
                    {"premier", "deuxième", "troisième", "quatrième", "cinquième", "sixième",
                     "septième", "huitième", "neuvième"}};
        case Language::German:
            return {"Tippen Sie auf das {} Wort",
                    {"erste", "zweite", "dritte", "vierte", "fünfte", "sechste", "siebte", "achte",
                     "neunte"}};
        case Language::Italian:
            return {"Tocca il {} vocabolo",
                    {"primo", "secondo", "terzo", "quarto", "quinto", "sesto", "settimo"}};
        case Language::Brazilian_Portuguese:
            return {"Toque na {} palavra",
                    {"primeira", "segunda", "terceira", "quarta", "quinta", "sexta"}};
        case Language::French:
            return {"Touchez le {} mot",
                    {"premier", "deuxième", "troisième", "quatrième", "cinquième", "sixième",
                     "septième"}};
        case Language::UK_English:
        // Both kinds of English leave the switch and take the return below, as would a value that
        // matches no case.
        case Language::US_English: break;
    }
    return {"Tap the {} word",
            {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"}};
}
