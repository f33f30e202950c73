#pragma once

/// Queues every class and function that scripts can use, for the first use of the script state.
void QueueScriptBindings();
