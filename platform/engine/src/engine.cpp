namespace { int rvEngineAnchor; }
