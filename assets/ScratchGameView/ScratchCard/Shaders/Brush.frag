// Added to the mask, or taken from it, by the material's blend.
vec4 Shade() { return texture(_MainTex, vUV).aaaa; }
