#pragma once
// The sounds built into the program (":/media/…"). The library is static, so
// its resources are only linked in when something calls this first.

void initMediaResources();
