#pragma once
// Tests that press every key of the command table install a recorder: while it
// is set, a command of the table reports its name instead of running, so that
// no window opens and nothing changes.

#include <QString>

#include <functional>

namespace folivo {

using TriggerRecorder = std::function<void(const QString &name)>;
void SetTriggerRecorder(TriggerRecorder recorder);

} // namespace folivo
