#pragma once

#include "devtools/panel/option_list.h"

namespace engine {
class Canvas;
}

namespace devtools {

/// The debug options panel and the corner button that opens it; F1 opens and closes it too. While it is open the
/// game gets no touch and no key.
class DebugPanel final : public engine::Component {
public:
    static void Describe(engine::Fields<DebugPanel>& fields);

    /// A closed, empty panel that outlasts every scene.
    static engine::Ref<DebugPanel> Create();

    /// Lists the members of a container that carry a ShownAs mark. The container must outlive the panel.
    template <class Container>
    void Register(Container& container) {
        options->Add(engine::DescribeObject(container));
    }

    bool IsOpen() const;
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }

private:
    void OnUpdate() override;
    void SetOpen(bool isOpen);
    void FitSheet() const;

    engine::Ref<engine::SceneObject> button;
    engine::Ref<engine::Canvas> sheet;
    engine::Ref<engine::SceneObject> column;
    engine::Ref<OptionList> options;
};

} // namespace devtools
