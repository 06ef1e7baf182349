// For name_literals: names of content written as plain strings, which it must report, beside those that it must leave.
#pragma once

inline void Planted(Schema<Planted>& schema) {
    Translations::Get("Night");
    LoadingScreen::LoadLevel("Map");
    Translations::Get("Night"_term);
    Store::SetInt("Defend", 1);  // plain string: a stored key
    schema.Field("Night", &Planted::night).Operation("Map", &Planted::Map);
}
