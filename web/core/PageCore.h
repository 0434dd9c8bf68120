// The page's one session, shared by the interface's files (PageInterface.cpp for the scheme
// open and its runs, PageDesignInterface.cpp for the learner's own scheme).
#pragma once

#include "PageSession.h"

PageSession& ThePageSession();
