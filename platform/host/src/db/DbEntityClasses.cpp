// Registration of the standard entities (extended as entities are added).
void rvdbInitEntityClasses() {}
