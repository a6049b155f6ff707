// Translation unit for an area whose sources have not been added yet.
