#pragma once

/// Gives the heap's free pages back to the system. The allocator keeps whatever was freed for itself, also inside
/// holes between blocks that live on, and only the top of the heap goes back on its own: so a heap that once held a
/// screen's pictures, or the blocks that the software driver takes and frees on every frame, stays as large as it
/// ever was. Takes about half a millisecond; nothing to do where the allocator is not glibc's.
void giveFreePagesBack();
