/*
 * Shows a dialog with a single button and holds the caller until that button completes the task
 * source or the token cancels it. It reads no file itself: each call asks once, and the next
 * attempt is up to whoever awaited it.
 */
#include "game/foundation/alerts/unreadable_files_alert.h"

#include "game/foundation/texts.h"
#include "platform/async/disposable.h"
#include "platform/core/log.h"
#include "platform/ui/native_dialog.h"

Task<> TellThatFilesCannotBeRead(CancellationToken token) {
    Log::Warning("The game's files cannot be read; asking to try again");
    // Both callbacks hold copies of this source, and completing or cancelling a copy has to end
    // the wait on the original below.
    const TaskSource<> retry;
    NativeDialog::Show({
        .title = GameTexts().Translate("Generic.Alert.FilesUnreadable"),
        .message = GameTexts().Translate("Generic.Alert.FilesUnreadableDescription"),
        .neutral = {{GameTexts().Translate("Generic.Alert.Retry"), [retry] { retry.Complete(); }}},
    });
    // The message is taken now, while this dialog is the current one, because it serves to
    // recognise the dialog later.
    const Disposable watch = token.OnCancelled([retry, message = NativeDialog::current()->message] {
        // Another dialog may have taken its place since.
        if (NativeDialog::isShowing() && NativeDialog::current()->message == message)
            NativeDialog::Dismiss();
        retry.Cancel();
    });
    co_await retry.task();
    watch.Dispose();
}
