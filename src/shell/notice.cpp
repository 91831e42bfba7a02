/*
 * Puts up one slip per message and gives each a timer that destroys it after kSeconds.
 */
#include "shell/notice.h"

#include "engine/content.h"
#include "engine/log.h"
#include "engine/text/text_mesh.h"

namespace shell {

void ShowNotices(engine::Runtime& runtime, const std::vector<std::string>& lines) {
  const engine::TemplateData* slip_template = runtime.assets().templ("notice");
  if (!slip_template) return;  // a content set without the slip still tells the log
  for (const std::string& line : lines) {
    engine::Object* slip = runtime.Instantiate(*slip_template, nullptr);
    slip->DontDestroyOnLoad();
    if (engine::Object* text = slip->Find("text"))
      if (auto* mesh = text->GetComponent<engine::TextMesh>()) mesh->set_text(line);
    slip->AddComponent<NoticeTimer>();
  }
}

// The routine gets a handle, not a pointer, because the slip may be destroyed by something else
// during the wait; the handle then tests false and nothing is left to do.
void NoticeTimer::Awake() { StartRoutine(HideLater(engine::Handle<engine::Object>(&object()))); }

engine::Routine NoticeTimer::HideLater(engine::Handle<engine::Object> slip) {
  co_await engine::WaitSeconds{kSeconds};
  if (slip) slip->Destroy();
}

}  // namespace shell
