#pragma once
// The handler convention of every piece of user-started controller or file work:
// run it; an error object it raises (caught by catchError, freed there) is told
// to the UI host by its code text, anything else as "Błąd krytyczny.". Returns
// false when the work raised. Part of the UI host's interface: the face's own
// way to start work, it tells and never shows a box itself.

#include <functional>

class IUiHost;

bool runUiWork(IUiHost& host, const std::function<void()>& work);
