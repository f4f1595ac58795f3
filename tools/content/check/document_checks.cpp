/*
 * Tries the content out by loading it: what a load throws, Findings::Try files under the
 * document's path, and the sweep goes on with the next one. CheckDocuments first compares the
 * build list with the scenes that exist, then passes on the listed documents. Scenes and templates
 * built on the way are also searched for animation targets that are missing.
 */
#include "content/check/check.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/text/localization.h"
#include "providers/remote/web_remote_values.h"

namespace checking {

using namespace engine;

namespace {

/// An animator looks for its targets only when it plays, so reading the data does not show that one is missing.
void CheckAnimators(Findings& findings, const std::string& path, const SceneObject& top) {
    for (const Ref<Animator>& animator : top.GetAllInChildren<Animator>(Search::IncludeInactive)) {
        for (const Animator::State& state : animator->states) {
            if (!state.clip) {
                continue;
            }
            for (const AnimationClip::Track& track : state.clip->tracks) {
                // The search starts at the animator's own object, not at the top of the document.
                // Two states that share a clip give the same line, which Findings::Add keeps once.
                if (!track.target.empty() && !animator->Object().Find(track.target)) {
                    findings.Add(path,
                                 fmt::format("{} has no \"{}\" to animate", animator->Object().Path(), track.target));
                }
            }
        }
    }
}

void CheckDocument(Findings& findings, const std::string& path) {
    const ReadContext context{path};
    const Reader document(Assets().Document(path), context);
    if (document.Find("type")) {
        Assets().LoadAny(path);
    } else if (document.Find("objects")) {
        const Scene dormant(path, -1);
        ObjectBuilder builder;
        builder.AddScene(path, dormant.Top());
        builder.ReadFields();
        CheckAnimators(findings, path, dormant.Top());
    } else {
        CheckAnimators(findings, path, *LoadTemplate(path));
    }
    // Embedded assets have a Try apiece, so one that fails does not hide the next. If the load
    // above throws, this part is not reached.
    if (const std::optional<Reader> assets = document.Find("assets")) {
        assets->ForEachItem([&](const Reader& asset) { findings.Try(path, [&] { Assets().LoadEmbedded(asset); }); });
    }
}

void CheckBuildList(Findings& findings) {
    for (const std::string& scene : Scenes().BuildList()) {
        if (!Assets().Exists(scene)) {
            findings.Add("settings/engine", fmt::format("there is no scene \"{}\"", scene));
        }
    }
}

} // namespace

void CheckDocuments(Findings& findings) {
    findings.Try("settings/engine", [&] { CheckBuildList(findings); });
    for (const std::string& path : Assets().ListDocuments()) {
        // Without this test both kinds would go to CheckDocument, which takes a document with
        // neither "type" nor "objects" for a template.
        if (!Localizer::IsTermTable(path) && path != providers::WebRemoteValues::SHIPPED_DOCUMENT) {
            findings.Try(path, [&] { CheckDocument(findings, path); });
        }
    }
}

} // namespace checking
