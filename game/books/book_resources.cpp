/*
 * Registers what the jigsaw finds by name: the canvas template and the crystal data.
 */
#include "game/books/book_resources.h"

#include <memory>

#include "game/books/jigsaw/crystal_templates.h"
#include "game/books/jigsaw/jigsaw_canvas.h"
#include "platform/scene/resources.h"

void AddBookResources() {
    using Tumo::Jigsaw::V2::JigsawCrystalData;
    // SpawnJigsawCanvas loads this name when it is created, so registration has to come first.
    Resources::AddTemplate(SpawnJigsawCanvas::resource, BuildJigsawCanvas);
    Resources::AddAsset(JigsawCrystalData::resource,
                        [] { return std::make_shared<JigsawCrystalData>(); });
}
