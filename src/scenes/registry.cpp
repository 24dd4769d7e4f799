// Scene registration lives here.
