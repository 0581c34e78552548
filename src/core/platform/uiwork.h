#pragma once
// The handler convention of every piece of user-started controller or file work:
// run it, show an error object's text (translated) through the UI host and delete
// it; show "Błąd krytyczny." for anything else. Returns false when the work raised.

#include <functional>

class IUiHost;

bool runUiWork(IUiHost& host, const std::function<void()>& work);
