// Animated grass: the top of the picture sways in the wind, the bottom stays rooted.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float time;
uniform float speed;
uniform float bendFactor;
void main() {
    float height = 1.0 - v_texCoord.y;
    float sway = sin(time * speed * 0.4 + v_texCoord.x * 6.0) * bendFactor * height * height * 0.6;
    gl_FragColor = texture2D(u_texture, v_texCoord + vec2(sway, 0.0)) * v_color;
}
