#pragma once

// Shows the data layer's unhandled failures in the dialogs seam's error box.
namespace data {

void showErrorsInDialogs();

} // namespace data
